#include "platform/bitmap.h"
#include "platform/qt_canvas.h"
#include "platform/tex_byte_font.h"

#include <QPainterPath>
#include <QRawFont>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kSize = 96;
constexpr int kLeft = 8;
constexpr int kTop = 16;

// The smallest rectangle around the pixels a text drawn at (kLeft, kTop) sets; empty for none.
QRect DrawnInk(const TFont& font, const std::string& text)
{
    TBitmap bitmap(kSize, kSize);
    bitmap.Canvas().Font = font;
    bitmap.Canvas().TextOut(kLeft, kTop, text);
    QRect ink;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (bitmap.Pixel(x, y) != kColorWhite)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Where the glyph the font file maps code to lies, drawn as the canvas draws the text.
QRectF GlyphOutlineBox(const TFont& font, char16_t code)
{
    const QFont qfont = ToQFont(font);
    const QRawFont raw = QRawFont::fromFont(qfont);
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(code)));
    const QPainterPath outline = raw.pathForGlyph(glyphs.value(0));
    return outline.boundingRect().translated(kLeft, kTop + QFontMetrics(qfont).ascent());
}

// Where BaKoMa's fonts put TeX's positions, for the test to check the drawing against.
char16_t BaKoMaCode(int position)
{
    if (position < 10)
        return static_cast<char16_t>(0xA1 + position);
    if (position <= 32)
        return static_cast<char16_t>(0xAD + position - 10);
    return position == 127 ? 0xC4 : static_cast<char16_t>(position);
}

bool Near(const QRect& drawn, const QRectF& expected)
{
    // hinting moves an edge by up to two pixels; another glyph lies further off
    constexpr double kHinting = 2;
    return std::abs(drawn.left() - expected.left()) <= kHinting && std::abs(drawn.top() - expected.top()) <= kHinting &&
           std::abs(drawn.right() + 1 - expected.right()) <= kHinting &&
           std::abs(drawn.bottom() + 1 - expected.bottom()) <= kHinting;
}

// Each position draws the glyph the font holds for it, the sixteen that code page 1250 would
// turn into letters of other fonts and the soft hyphen that text drawing drops among them.
TEST(TexByteFontDrawing, EveryPositionDrawsTheFontsOwnGlyph)
{
    for (const char* name : {"cmsy10", "cmmi10", "msbm10"}) {
        const TFont font{name, 20, false, false, kColorBlack};
        for (int position = 0; position < 128; ++position) {
            const std::string text(1, static_cast<char>(TexFontByte(static_cast<unsigned char>(position))));
            const QRectF expected = GlyphOutlineBox(font, BaKoMaCode(position));
            if (expected.isEmpty())
                continue;  // a position the font leaves empty, as msbm10 does a few
            const QRect drawn = DrawnInk(font, text);
            EXPECT_TRUE(Near(drawn, expected)) << name << " position " << position;
        }
    }
}

TEST(TexByteFontDrawing, Cmr10DrawsItsCaronAtPosition20)
{
    const TFont font{"cmr10", 20, false, false, kColorBlack};
    EXPECT_TRUE(Near(DrawnInk(font, "\xB7"), GlyphOutlineBox(font, 0x2219)));
}

// A byte the font has no glyph for stays blank rather than showing a letter of another font.
TEST(TexByteFontDrawing, BytesWithoutAGlyphDrawNothing)
{
    EXPECT_FALSE(DrawnInk({"rsfs10", 20, false, false, kColorBlack}, "A").isEmpty());
    for (const char* text : {"a", "1", "\xF5", "\x80"})
        EXPECT_TRUE(DrawnInk({"rsfs10", 20, false, false, kColorBlack}, text).isEmpty()) << text;
}

}  // namespace
