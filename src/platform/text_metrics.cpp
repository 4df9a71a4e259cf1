/*
 * Measures text through Qt's font metrics, passing font and text through conversion helpers first
 * so that advance, ascent and descent share one font.
 */
#include "platform/text_metrics.h"

#include "platform/qt_canvas.h"

#include <QFontMetrics>

#include <stdexcept>

TTextMetrics MeasureText(const TFont& font, std::string_view text)
{
    if (!FontsAvailable())
        throw std::logic_error("text measured without a QGuiApplication: there are no fonts to measure it in");
    const QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(ToDrawnText(text, font.Name)), metrics.ascent(), metrics.descent()};
}
