#pragma once

#include "platform/canvas.h"
#include "platform/text_metrics.h"
#include "tex/tex_params.h"
#include "tex/tex_style.h"
#include "tex/tex_tree.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

// How the layout sees a text in a font: where a text item puts its glyphs (the line's ascent
// and descent, as the drawing writes it) and where their ink lies about the baseline.
struct TexTextMeasure {
    TTextMetrics Line;
    int32_t InkHeight = 0;  // ink above the baseline (negative when all of it is below)
    int32_t InkDepth = 0;   // ink below the baseline
    int32_t InkLeft = 0;    // from the pen position
    int32_t InkRight = 0;   // exclusive, from the pen position
};

// Where the glyphs of a text put their ink, from the pen position on the baseline.
TRect TextInk(const TFont& font, std::string_view text);

// A font size of the math styles and TeX's parameters at it, those measured on the fonts the
// items are drawn in among them.
class TexSizeParams {
public:
    TexSizeParams(int points, int xHeight, int axisHeight);

    int Points() const { return points_; }
    double Mu() const { return Value(TexParam::Quad) / 18; }
    // A parameter's length in pixels (a ratio as it is), and rounded to whole pixels.
    double Value(TexParam param) const;
    int Px(TexParam param) const;
    // A construct's own lengths, in em or in mu (an eighteenth of the quad), in whole pixels.
    int Of(double fractionOfEm) const;
    int OfMu(double mu) const;

private:
    int points_;
    double em_;  // pixels
    int xHeight_;
    int axisHeight_;  // the math axis above the baseline
};

class TexFonts {
public:
    explicit TexFonts(int basePoints) : basePoints_(basePoints) {}

    int PointsOf(TexStyle style) const;
    const TexSizeParams& Params(TexStyle style);
    const TexTextMeasure& Measure(const TFont& font, std::string_view text);

private:
    int basePoints_;
    std::map<int, TexSizeParams> params_;
    std::map<std::tuple<std::string, int, bool, bool, std::string>, TexTextMeasure> measures_;
};

// The fonts of the fragment the items use: their FontIndex counts in this list.
constexpr int kTexTextFontIndex = 0;
constexpr int kTexSymbolFontIndex = 1;
extern const char* const kTexTextFontName;
extern const char* const kTexSymbolFontName;

// Every font an item of the layout may name, the two above first, then TeX's own fonts and the
// alphabets' (sans serif, typewriter): FontIndex counts in this list until the fragment keeps
// only the fonts its items use.
std::span<const std::string_view> TexItemFonts();
// The font's place in that list; a name not in it is a fault of the caller.
int TexItemFontIndex(std::string_view name);
// The font of TexItemFonts that draws a glyph that is not missing.
std::string_view GlyphFontName(const Glyph& glyph);
// cmr10 at the size, where TeX's signs in both looks are measured ("+", "(").
TFont TexRomanFont(int points);
extern const char* const kTexSansFontName;
extern const char* const kTexTypewriterFontName;
