#pragma once

// How a text measures in a canvas font, exactly as the canvases draw it.

#include <cstdint>
#include <string_view>

struct TFont;

struct TTextMetrics {
    // How far the text moves the pen: where a following text would start.
    int32_t Advance = 0;
    // From the top of the line to the baseline, and from the baseline to the bottom of the line.
    int32_t Ascent = 0;
    int32_t Descent = 0;

    int32_t Height() const { return Ascent + Descent; }
    friend bool operator==(const TTextMetrics&, const TTextMetrics&) = default;
};

// Needs a running QGuiApplication, which holds the fonts; without one it throws std::logic_error,
// since a text measured without fonts would give every box a wrong size.
TTextMetrics MeasureText(const TFont& font, std::string_view text);
