#include "formula/tex_symbol_glyphs.h"
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kSize = 200;
constexpr int kPoints = 30;
constexpr TPoint kPen{40, 120};

using Picture = std::set<std::pair<int, int>>;

Picture InkOf(const TBitmap& bitmap)
{
    Picture ink;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) != kColorWhite)
                ink.insert({x, y});
    return ink;
}

// A text with its baseline through the pen, as a text item draws it.
void DrawText(TCanvas& canvas, TexFontId font, int points, const std::string& text, TPoint pen)
{
    canvas.Font = {std::string(TexFontName(font)), points, false, false, kColorBlack};
    canvas.TextOut(pen.X, pen.Y - canvas.TextMetrics(text).Ascent, text);
}

Picture TextPicture(TexFontId font, const std::string& text)
{
    TBitmap bitmap(kSize, kSize);
    DrawText(bitmap.Canvas(), font, kPoints, text, kPen);
    return InkOf(bitmap);
}

int32_t Pixels(int32_t thousandths, int points = kPoints)
{
    return static_cast<int32_t>(std::lround(thousandths * (points * 96.0 / 72.0) / 1000));
}

// Each glyph a text item at its place, as the layout draws the symbol.
Picture CompositePicture(const TexCompositeSymbol& symbol, int points = kPoints)
{
    TBitmap bitmap(kSize, kSize);
    for (int i = 0; i < symbol.Count; ++i) {
        const TexGlyphPlace& place = symbol.Places[static_cast<size_t>(i)];
        DrawText(bitmap.Canvas(), place.Font, points, TexPlaceText(place),
                 {kPen.X + Pixels(place.X, points), kPen.Y - Pixels(place.Raise, points)});
    }
    return InkOf(bitmap);
}

int InkHeight(const Picture& ink)
{
    int top = kSize, bottom = 0;
    for (const auto& [x, y] : ink) {
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
    }
    return bottom - top;
}

// No entry draws an empty box, and entries with other glyphs draw other pictures, so no
// position points at a gap of its font or at a glyph another symbol has.
TEST(TexSymbolGlyphs, EveryGlyphDrawsInkOfItsOwn)
{
    std::map<std::pair<TexFontId, std::string_view>, Picture> pictures;
    for (const TexSymbolGlyph& symbol : TexSymbolGlyphs()) {
        const Picture ink = TextPicture(symbol.Font, TexSymbolText(symbol));
        EXPECT_GE(ink.size(), 9u) << symbol.Name;
        pictures.emplace(std::make_pair(symbol.Font, symbol.Positions), ink);
    }
    std::set<Picture> distinct;
    for (const auto& [glyph, ink] : pictures)
        distinct.insert(ink);
    EXPECT_EQ(distinct.size(), pictures.size());
}

TEST(TexSymbolGlyphs, BigOperatorsAreTallerInDisplaySize)
{
    int operators = 0;
    for (const TexSymbolGlyph& symbol : TexSymbolGlyphs()) {
        if (symbol.DisplayPosition == 0)
            continue;
        ++operators;
        EXPECT_GT(InkHeight(TextPicture(symbol.Font, TexSymbolText(symbol, true))),
                  InkHeight(TextPicture(symbol.Font, TexSymbolText(symbol))) * 5 / 4)
            << symbol.Name;
    }
    EXPECT_GT(operators, 0);
}

TEST(TexSymbolGlyphs, EachNameHasOnePlace)
{
    std::set<std::string_view> names;
    for (const TexSymbolGlyph& symbol : TexSymbolGlyphs())
        EXPECT_TRUE(names.insert(symbol.Name).second) << symbol.Name;
    for (const TexCompositeSymbol& symbol : TexCompositeSymbols())
        EXPECT_TRUE(names.insert(symbol.Name).second) << symbol.Name;
    EXPECT_NE(FindTexSymbolGlyph("\\mp"), nullptr);
    EXPECT_NE(FindTexCompositeSymbol("\\longrightarrow"), nullptr);
}

// Each composite draws ink within its advance, as TeX sets its glyphs inside the box it builds,
// and composites of other glyphs or places draw other pictures.
TEST(TexCompositeSymbols, EveryCompositeDrawsInkOfItsOwnWithinItsAdvance)
{
    std::map<std::vector<std::tuple<TexFontId, unsigned char, int16_t, int16_t>>, Picture> pictures;
    for (const TexCompositeSymbol& symbol : TexCompositeSymbols()) {
        const Picture ink = CompositePicture(symbol);
        EXPECT_GE(ink.size(), 9u) << symbol.Name;
        for (const auto& [x, y] : ink) {
            EXPECT_GE(x, kPen.X) << symbol.Name;
            EXPECT_LT(x, kPen.X + Pixels(symbol.Advance)) << symbol.Name;
        }
        std::vector<std::tuple<TexFontId, unsigned char, int16_t, int16_t>> places;
        for (int i = 0; i < symbol.Count; ++i) {
            const TexGlyphPlace& place = symbol.Places[static_cast<size_t>(i)];
            places.emplace_back(place.Font, place.Position, place.X, place.Raise);
        }
        pictures.emplace(places, ink);
    }
    std::set<Picture> distinct;
    for (const auto& [places, ink] : pictures)
        distinct.insert(ink);
    EXPECT_EQ(distinct.size(), pictures.size());
}

// The shaft of a joined arrow runs unbroken at every size formulas take: hinting would open the
// joins TeX overlaps by less than a pixel.
TEST(TexCompositeSymbols, JoinedArrowsLeaveNoGapInTheirShafts)
{
    for (const char* name :
         {"\\longrightarrow", "\\longleftarrow", "\\longleftrightarrow", "\\Longrightarrow", "\\Longleftarrow",
          "\\Longleftrightarrow", "\\longmapsto", "\\hookrightarrow", "\\hookleftarrow"}) {
        for (int points = 10; points <= 30; ++points) {
            const Picture ink = CompositePicture(*FindTexCompositeSymbol(name), points);
            // the row the most ink lies on is the shaft's
            std::map<int, int> inkInRow;
            for (const auto& [x, y] : ink)
                ++inkInRow[y];
            const int shaft = std::max_element(inkInRow.begin(), inkInRow.end(), [](auto a, auto b) {
                                  return a.second < b.second;
                              })->first;
            int left = kSize, right = 0;
            for (const auto& [x, y] : ink) {
                if (y == shaft) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            for (int x = left; x <= right; ++x)
                EXPECT_TRUE(ink.contains({x, shaft - 1}) || ink.contains({x, shaft}) || ink.contains({x, shaft + 1}))
                    << name << " at " << points << " points, column " << x - kPen.X;
        }
    }
}

}  // namespace
