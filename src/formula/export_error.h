#pragma once

#include <system_error>
#include <type_traits>

// Why a formula gave no picture, where the reason is not the system's.
enum class ExportError {
    NoFrame = 1,    // the formula has no bounding frame
    NoFrameArea,    // its frame is empty: there is nothing to export, and nothing to report
    FrameTooLarge,  // its frame is wider or higher than a picture may be
};

const std::error_category& ExportErrorCategory();

inline std::error_code make_error_code(ExportError error) { return {static_cast<int>(error), ExportErrorCategory()}; }

namespace std {
template <>
struct is_error_code_enum<ExportError> : true_type {
};
}  // namespace std
