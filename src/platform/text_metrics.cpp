/*
 * Makes sure fonts exist before building the Qt font that is measured.
 */
#include "platform/text_metrics.h"

#include "platform/qt_canvas.h"
#include "platform/qt_font_cache.h"

TTextMetrics MeasureText(const TFont& font, std::string_view text)
{
    RequireFonts();
    return MeasureIn(QFontMetrics(ToQFont(font)), font, text);
}
