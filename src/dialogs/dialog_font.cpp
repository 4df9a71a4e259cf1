/*
 * Builds fonts sized in pixels rather than points, so their height does not change with the
 * screen's DPI.
 */
#include "dialogs/dialog_font.h"

#include "platform/qt_canvas.h"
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
    // A name that cannot be converted to model text is used directly as the family.
    if (const std::optional<std::string> bytes = ToModelText(name))
        font = ToQFont(TFont{*bytes, 0, bold});
    else
        font.setFamily(name);
    // Set after both branches, to override whatever the conversion chose.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}
