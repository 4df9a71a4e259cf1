#pragma once

#include <system_error>
#include <type_traits>

// Why a picture could not be saved, where the reason is not the system's.
enum class PictureError {
    Empty = 1,   // the picture has no pixels
    NotEncoded,  // the file format could not be formed
};

const std::error_category& PictureErrorCategory();

inline std::error_code make_error_code(PictureError error) { return {static_cast<int>(error), PictureErrorCategory()}; }

namespace std {
template <>
struct is_error_code_enum<PictureError> : true_type {
};
}  // namespace std
