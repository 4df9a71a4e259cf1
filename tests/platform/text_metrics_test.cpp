#include "platform/text_metrics.h"
#include "platform/bitmap.h"
#include "platform/qt_canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct FontCase {
    const char* Name;
    int32_t Size;
    bool Italic;
};

// The families the formula files ask for most, at the small sizes formulas use.
const FontCase kFonts[] = {
    {"Arial", 8, false},
    {"Arial", 10, false},
    {"Arial", 12, false},
    {"Times New Roman", 10, false},
    {"Times New Roman", 12, false},
    {"Times New Roman", 12, true},
    {"DejaVu Sans", 10, false},
    {"Symbol", 12, false},
    {"cmmi10", 12, false},
    {"cmr10", 10, false},
};

const std::string kLongLine = "hosszabb szoveg, Es egy nagyon hosszu sor: minimum illik";

std::string Describe(const FontCase& font, std::string_view text)
{
    return std::string(font.Name) + " " + std::to_string(font.Size) + (font.Italic ? " italic" : "") + ": " +
           std::string(text);
}

TFont MakeFont(const FontCase& font) { return {.Name = font.Name, .Size = font.Size, .Italic = font.Italic}; }

// Each column of the bitmap: does any pixel in it differ from white?
std::vector<bool> InkColumns(const TBitmap& bitmap)
{
    std::vector<bool> ink(static_cast<size_t>(bitmap.Width()), false);
    for (int x = 0; x < bitmap.Width(); ++x)
        for (int y = 0; y < bitmap.Height() && !ink[static_cast<size_t>(x)]; ++y)
            ink[static_cast<size_t>(x)] = bitmap.Pixel(x, y) != kColorWhite;
    return ink;
}

// The ink columns of texts drawn side by side, each at its left edge.
std::vector<bool> DrawnInk(const TFont& font, const std::vector<std::pair<int32_t, std::string>>& pieces)
{
    TBitmap bitmap(600, 40);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font = font;
    for (const auto& [x, text] : pieces)
        canvas.TextOut(x, 4, text);
    return InkColumns(bitmap);
}

// A text drawn whole lands exactly where its characters land drawn one by one, each at the
// measured width of the text before it: glyphs sit on whole pixels, and the measured width is
// where the next glyph goes, so no glyph drifts away from its neighbours.
TEST(TextMetrics, TextDrawsGlyphByGlyphAtItsMeasuredAdvances)
{
    for (const FontCase& font : kFonts) {
        const TFont canvasFont = MakeFont(font);
        std::vector<std::pair<int32_t, std::string>> glyphs;
        for (size_t i = 0; i < kLongLine.size(); ++i)
            glyphs.emplace_back(2 + MeasureText(canvasFont, kLongLine.substr(0, i)).Advance, kLongLine.substr(i, 1));
        EXPECT_EQ(DrawnInk(canvasFont, {{2, kLongLine}}), DrawnInk(canvasFont, glyphs)) << Describe(font, kLongLine);
    }
}

// A run of one letter leaves the same blank between every two of its glyphs.
TEST(TextMetrics, ARunOfOneLetterIsEvenlySpaced)
{
    for (const FontCase& font : kFonts) {
        for (const std::string run : {"oooooooooooooooooooo", "cccccccccccccccccccc"}) {
            std::vector<int> blanks;
            int blank = 0;
            bool inked = false;
            for (bool column : DrawnInk(MakeFont(font), {{2, run}})) {
                if (column && inked && blank > 0)
                    blanks.push_back(blank);
                inked = inked || column;
                blank = column ? 0 : blank + 1;
            }
            EXPECT_EQ(blanks.size(), run.size() - 1) << Describe(font, run);
            EXPECT_EQ(std::set<int>(blanks.begin(), blanks.end()).size(), 1u) << Describe(font, run);
        }
    }
}

}  // namespace
