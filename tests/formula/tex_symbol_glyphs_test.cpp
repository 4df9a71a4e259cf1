#include "formula/tex_symbol_glyphs.h"
#include "formula/tex_symbol_sign.h"
#include "platform/bitmap.h"
#include "platform/tex_byte_font.h"
#include "signs/sign_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kSize = 200;
// 30 points are 40 pixels an em: the thousandths of the tables fall on 0.04 pixels.
constexpr int kPoints = 30;
constexpr double kPixelsPerEm = 40;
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

TFont FontOf(TexFontId font) { return {std::string(TexFontName(font)), kPoints, false, false, kColorBlack}; }

// A text with its baseline through the pen, as a text item draws it.
void DrawText(TCanvas& canvas, TexFontId font, const std::string& text, TPoint pen)
{
    canvas.Font = FontOf(font);
    canvas.TextOut(pen.X, pen.Y - canvas.TextMetrics(text).Ascent, text);
}

Picture TextPicture(TexFontId font, const std::string& text)
{
    TBitmap bitmap(kSize, kSize);
    DrawText(bitmap.Canvas(), font, text, kPen);
    return InkOf(bitmap);
}

int32_t Pixels(int32_t units) { return static_cast<int32_t>(std::lround(units * kPixelsPerEm / kTexSignUnitsPerEm)); }

// The sign drawn on its ink's box as the pen places it.
Picture SignPicture(const TexSymbolSign& sign)
{
    TBitmap bitmap(kSize, kSize);
    const int32_t left = kPen.X + Pixels(sign.InkLeft);
    const int32_t top = kPen.Y - Pixels(sign.Baseline);
    const TRect target{left, top, left + Pixels(sign.Sign.Width), top + Pixels(sign.Sign.Height)};
    for (const TLibRegion& region : sign.Sign.Regions)
        DrawRegion(region, bitmap.Canvas(), target, sign.Sign.Width, sign.Sign.Height);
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

// Each composite draws ink within its advance, as TeX sets its glyphs inside the box it builds.
TEST(TexSymbolSign, EveryCompositeDrawsInkWithinItsAdvance)
{
    for (const TexCompositeSymbol& symbol : TexCompositeSymbols()) {
        const std::optional<TexSymbolSign> sign = TexCompositeSign(symbol);
        ASSERT_TRUE(sign.has_value()) << symbol.Name;
        EXPECT_EQ(sign->Sign.Name, symbol.Name);
        const Picture ink = SignPicture(*sign);
        EXPECT_GE(ink.size(), 9u) << symbol.Name;
        for (const auto& [x, y] : ink) {
            EXPECT_GE(x, kPen.X) << symbol.Name;
            EXPECT_LT(x, kPen.X + Pixels(symbol.Advance)) << symbol.Name;
        }
    }
}

// Filled by the alternate rule, the outlines draw what the glyphs draw as text, holes and all,
// to a pixel at the edges.
TEST(TexSymbolSign, TheSignDrawsItsGlyphsAsTheirTextsDo)
{
    for (const char* name : {"\\neq", "\\vdots", "\\Longleftrightarrow"}) {
        const TexCompositeSymbol& symbol = *FindTexCompositeSymbol(name);
        TBitmap texts(kSize, kSize);
        for (int i = 0; i < symbol.Count; ++i) {
            const TexGlyphPlace& place = symbol.Places[static_cast<size_t>(i)];
            DrawText(texts.Canvas(), place.Font, std::string(1, static_cast<char>(TexFontByte(place.Position))),
                     {kPen.X + Pixels(place.X), kPen.Y - Pixels(place.Raise)});
        }
        const Picture expected = InkOf(texts);
        const Picture drawn = SignPicture(*TexCompositeSign(symbol));
        const auto near = [](const Picture& picture, std::pair<int, int> p) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (picture.contains({p.first + dx, p.second + dy}))
                        return true;
            return false;
        };
        for (const auto& p : drawn)
            EXPECT_TRUE(near(expected, p)) << name << " " << p.first << "," << p.second;
        for (const auto& p : expected)
            EXPECT_TRUE(near(drawn, p)) << name << " " << p.first << "," << p.second;
        // hinting moves a text's thin strokes by a pixel; the outline is as heavy
        EXPECT_NEAR(static_cast<double>(drawn.size()) / expected.size(), 1.0, 0.2) << name;
    }
}

}  // namespace
