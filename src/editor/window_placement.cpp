/*
 * Turns a window placement into ten comma-separated decimal numbers and back. Both directions walk
 * the pointer list from Fields, so the order of the text is set in one place.
 */
#include "editor/window_placement.h"

#include "support/integer_text.h"

#include <array>
#include <utility>

namespace {

constexpr size_t kValueCount = 10;
constexpr size_t kMaxRestAfterComma = 255;

// The fields in the order of the text; const for a const placement.
template <class Placement>
std::array<decltype(&std::declval<Placement&>().Flags), kValueCount> Fields(Placement& p)
{
    return {&p.Flags, &p.ShowCmd, &p.MinX, &p.MinY, &p.MaxX, &p.MaxY, &p.Left, &p.Top, &p.Right, &p.Bottom};
}

}  // namespace

std::string PlacementToText(const TWindowPlacement& placement)
{
    std::string text;
    for (const int32_t* field : Fields(placement)) {
        if (!text.empty())
            text += ',';
        text += std::to_string(*field);
    }
    return text;
}

bool TextToPlacement(std::string_view text, TWindowPlacement& placement)
{
    // Parsed values wait here until all ten are good, so a failure halfway never leaves a mixed
    // placement.
    std::array<int32_t, kValueCount> values{};
    for (size_t i = 0; i + 1 < kValueCount; ++i) {
        const size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            return false;
        const auto value = ParseIntegerText(text.substr(0, comma));
        if (!value)
            return false;
        values[i] = *value;
        // A comma at the very end does not throw: substr accepts a start equal to the length and
        // gives an empty rest.
        text = text.substr(comma + 1, kMaxRestAfterComma);
    }
    const auto last = ParseIntegerText(text);
    if (!last)
        return false;
    values[kValueCount - 1] = *last;
    const auto fields = Fields(placement);
    for (size_t i = 0; i < kValueCount; ++i)
        *fields[i] = values[i];
    return true;
}
