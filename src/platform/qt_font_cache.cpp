/*
 * Finds the Qt font and metrics of a canvas font in an ordered map and builds them on a miss.
 * Measure makes sure there are fonts before any metrics are built.
 */
#include "platform/qt_font_cache.h"

#include "platform/qt_canvas.h"

#include <stdexcept>
#include <tuple>

bool TQtFontCache::FontOrder::operator()(const TFont& a, const TFont& b) const
{
    return std::tie(a.Name, a.Size, a.Bold, a.Italic) < std::tie(b.Name, b.Size, b.Bold, b.Italic);
}

const TQtFontCache::Fonts& TQtFontCache::Of(const TFont& font)
{
    if (const auto found = fonts_.find(font); found != fonts_.end())
        return found->second;
    // Clearing invalidates every reference handed out earlier, so a caller must finish with one
    // font before asking for another.
    if (fonts_.size() >= kMostFonts)
        fonts_.clear();
    const QFont qtFont = ToQFont(font);
    return fonts_.emplace(font, Fonts{qtFont, QFontMetrics(qtFont)}).first->second;
}

TTextMetrics TQtFontCache::Measure(const TFont& font, std::string_view text)
{
    RequireFonts();
    return MeasureIn(Of(font).Metrics, font, text);
}

TTextMetrics MeasureIn(const QFontMetrics& metrics, const TFont& font, std::string_view text)
{
    return {metrics.horizontalAdvance(ToDrawnText(text, font.Name)), metrics.ascent(), metrics.descent()};
}

void RequireFonts()
{
    if (!FontsAvailable())
        throw std::logic_error("text measured without a QGuiApplication: there are no fonts to measure it in");
}
