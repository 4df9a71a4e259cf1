/*
 * Gives ExportError its std::error_category, so that a failed export can be passed on as a
 * std::error_code with a readable message.
 */
#include "formula/export_error.h"

#include <string>

namespace {

class ExportErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "export"; }
    std::string message(int value) const override
    {
        switch (static_cast<ExportError>(value)) {
        case ExportError::NoFrame: return "the formula has no bounding frame";
        case ExportError::NoFrameArea: return "the bounding frame has no area";
        case ExportError::FrameTooLarge: return "the bounding frame is wider or higher than 16384 pixels";
        }
        // Reached for values outside the enum, such as 0.
        return "the formula could not be exported";
    }
};

}  // namespace

const std::error_category& ExportErrorCategory()
{
    // One shared object, since std::error_code compares categories by address.
    static const ExportErrors category;
    return category;
}
