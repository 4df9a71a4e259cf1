#include "tex/tex_font.h"

#include "formula/tex_symbol_glyphs.h"
#include "platform/geometry.h"
#include "platform/qt_canvas.h"
#include "platform/text_metrics.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

const char* const kTexTextFontName = "Times New Roman";
const char* const kTexSymbolFontName = "Symbol";
// Arial and Courier New name what Liberation Sans and Liberation Mono stand in for, as Times New
// Roman names Liberation Serif: the names a formula file carries to any system.
const char* const kTexSansFontName = "Arial";
const char* const kTexTypewriterFontName = "Courier New";

namespace {

const std::array<std::string_view, 12> kItemFonts = {
    kTexTextFontName, kTexSymbolFontName, "cmr10",  "cmmi10", "cmsy10",         "cmex10",
    "msam10",         "msbm10",           "eufm10", "rsfs10", kTexSansFontName, kTexTypewriterFontName,
};

}  // namespace

std::span<const std::string_view> TexItemFonts() { return kItemFonts; }

TFont TexRomanFont(int points)
{
    return {std::string(TexFontName(TexFontId::Roman)), points, false, false, kColorBlack};
}

std::string_view GlyphFontName(const Glyph& glyph)
{
    switch (glyph.source) {
    case GlyphSource::Symbol: return kTexSymbolFontName;
    case GlyphSource::OwnFont: return glyph.fontName;
    case GlyphSource::Text:
    case GlyphSource::Missing: break;
    }
    return kTexTextFontName;
}

int TexItemFontIndex(std::string_view name)
{
    const auto found = std::find(kItemFonts.begin(), kItemFonts.end(), name);
    if (found == kItemFonts.end())
        throw std::logic_error("no item font " + std::string(name));
    return static_cast<int>(found - kItemFonts.begin());
}

namespace {

// The text as the drawing measures it, and where its glyphs put their ink in the same font.
TexTextMeasure MeasureWithInk(const TFont& font, std::string_view text)
{
    TexTextMeasure m;
    m.Line = MeasureText(font, text);
    const TRect ink = TextInk(font, text);
    if (!IsEmptyRect(ink)) {
        m.InkHeight = -ink.Top;
        m.InkDepth = ink.Bottom;
        m.InkLeft = ink.Left;
        m.InkRight = ink.Right;
    }
    return m;
}

using MeasureKey = std::tuple<std::string, int, bool, bool, std::string>;

MeasureKey KeyOf(const TFont& font, std::string_view text)
{
    return {font.Name, font.Size, font.Bold, font.Italic, std::string(text)};
}

// Measuring ink walks the glyph outlines, the dearest part of a layout: the measures are kept for
// the whole process, as every formula asks for the same few letters. The threads of a batch share
// them; past the bound they start over, so a long run keeps its memory.
class SharedMeasures {
public:
    TexTextMeasure Get(const TFont& font, std::string_view text)
    {
        MeasureKey key = KeyOf(font, text);
        {
            const std::lock_guard lock(mutex_);
            const auto found = measures_.find(key);
            if (found != measures_.end())
                return found->second;
        }
        const TexTextMeasure measured = MeasureWithInk(font, text);
        const std::lock_guard lock(mutex_);
        if (measures_.size() >= kBound)
            measures_.clear();
        measures_.emplace(std::move(key), measured);
        return measured;
    }

private:
    static constexpr size_t kBound = 20000;
    std::mutex mutex_;
    std::map<MeasureKey, TexTextMeasure> measures_;
};

TexTextMeasure SharedMeasure(const TFont& font, std::string_view text)
{
    static SharedMeasures shared;
    return shared.Get(font, text);
}

}  // namespace

// The outlines' bounds, rounded to the nearest pixel rows: QFontMetrics' tight rectangle reaches
// down to the baseline for glyphs drawn high, as an accent or a prime is.
TRect TextInk(const TFont& font, std::string_view text)
{
    const QString drawn = ToDrawnText(text, font.Name);
    if (drawn.isEmpty())
        return {};
    QPainterPath outline;
    outline.addText(0, 0, ToQFont(font), drawn);
    const QRectF ink = outline.boundingRect();
    if (ink.isEmpty())
        return {};
    const auto px = [](double v) { return static_cast<int32_t>(std::lround(v)); };
    const int32_t top = px(ink.top());
    // a rule thinner than a pixel, as a minus at a small size, still draws a row
    const int32_t bottom = std::max(px(ink.bottom()), top + 1);
    return {static_cast<int32_t>(std::floor(ink.left())), top, static_cast<int32_t>(std::ceil(ink.right())), bottom};
}

TexSizeParams::TexSizeParams(int points, int xHeight, int axisHeight)
    : points_(points), em_(points * 96.0 / 72.0), xHeight_(xHeight), axisHeight_(axisHeight)
{
}

double TexSizeParams::Value(TexParam param) const
{
    const TexParamValue& p = TexParamOf(param);
    switch (p.unit) {
    case TexParamUnit::Em: return p.value * em_;
    case TexParamUnit::Measured: return param == TexParam::XHeight ? xHeight_ : axisHeight_;
    case TexParamUnit::Pixels:
    case TexParamUnit::Ratio: break;
    }
    return p.value;
}

int TexSizeParams::Px(TexParam param) const { return static_cast<int>(std::lround(Value(param))); }

int TexSizeParams::Of(double fractionOfEm) const { return static_cast<int>(std::lround(fractionOfEm * em_)); }

int TexSizeParams::OfMu(double mu) const { return static_cast<int>(std::lround(mu * Mu())); }

int TexFonts::PointsOf(TexStyle style) const
{
    return std::max(1, static_cast<int>(std::lround(basePoints_ * style.SizeMultiplier())));
}

const TexSizeParams& TexFonts::Params(TexStyle style)
{
    const int points = PointsOf(style);
    const auto found = params_.find(points);
    if (found != params_.end())
        return found->second;
    // The axis is the middle of TeX's "+", the sign both looks draw.
    const TexTextMeasure& plus = Measure(TexRomanFont(points), "+");
    const TexTextMeasure& x = Measure({kTexTextFontName, points, false, false, kColorBlack}, "x");
    const TexSizeParams p(points, x.InkHeight, (plus.InkHeight - plus.InkDepth) / 2);
    return params_.emplace(points, p).first->second;
}

const TexTextMeasure& TexFonts::Measure(const TFont& font, std::string_view text)
{
    auto key = KeyOf(font, text);
    const auto found = measures_.find(key);
    if (found != measures_.end())
        return found->second;
    return measures_.emplace(std::move(key), SharedMeasure(font, text)).first->second;
}
