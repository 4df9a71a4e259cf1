/*
 * Gives picture errors their texts as a standard error category, with a general text for unknown
 * values.
 */
#include "platform/picture_error.h"

#include <string>

namespace {

class PictureErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "picture"; }
    std::string message(int value) const override
    {
        switch (static_cast<PictureError>(value)) {
        case PictureError::Empty: return "the picture is empty";
        case PictureError::NotEncoded: return "the picture could not be encoded";
        }
        return "the picture could not be saved";
    }
};

}  // namespace

const std::error_category& PictureErrorCategory()
{
    // Error codes compare categories by address, so there must be just this one object.
    static const PictureErrors category;
    return category;
}
