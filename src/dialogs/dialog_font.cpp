/*
 * Builds dialog fonts whose size is given in pixels, not points.
 */
#include "dialogs/dialog_font.h"

#include "platform/qt_canvas.h"
#include "platform/tex_byte_font.h"
#include "support/model_text.h"

QFont ArialFont(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

QFont ItemNamedFont(const QString& name, int pixels, bool bold)
{
    QFont font;
    // A name with no model text form is used as the family name directly.
    const std::optional<std::string> bytes = ToModelText(name);
    if (bytes)
        font = ToQFont(TFont{*bytes, 0, bold});
    else
        font.setFamily(name);
    // Replaces the size 0 given to TFont above, and sizes the fallback font too.
    font.setPixelSize(pixels);
    font.setBold(bold);
    // smoothed, as dialogs draw; TeX's byte fonts still show their own glyphs alone
    font.setStyleStrategy(bytes && IsTexByteFont(*bytes) ? QFont::NoFontMerging : QFont::PreferDefault);
    return font;
}
