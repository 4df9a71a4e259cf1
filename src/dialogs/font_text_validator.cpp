/*
 * Replaces typed text with what survives conversion to the font's bytes and back.
 */
#include "dialogs/font_text_validator.h"

#include "support/beep.h"
#include "support/model_text.h"

QValidator::State TFontTextValidator::validate(QString& input, int& pos) const
{
    const auto shown = [this](const QString& text) { return FromFontBytes(ToFontBytes(text, fontName_), fontName_); };
    const QString whole = shown(input);
    if (whole == input)
        return Acceptable;
    if (whole.size() < input.size())
        Beep();
    // Converting only the text before the cursor finds its new place; this needs the old input.
    pos = static_cast<int>(shown(input.left(pos)).size());
    input = whole;
    return Acceptable;
}
