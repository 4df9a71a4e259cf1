// Reads any bytes as the colour text a paste takes from the clipboard: the reading never fails,
// does not care for surrounding blanks, and every colour copied out as a code reads back as itself.
#include "dialogs/color_hint.h"
#include "fuzz_checks.h"
#include "support/color_text.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ColorValue color = ColorFromClipboardText(text);
    const QString trimmed = TrimControls(text);
    Check(ParseColorText(trimmed) == color);
    Check(ColorFromClipboardText(QStringLiteral(" \t") + trimmed + QStringLiteral("\r\n")) == color);

    // The sample's hint of a defined-colour code numbers it apart from the colour text, so only
    // the hexadecimal hint makes a round trip.
    const QString hint = HexColorHint(color);
    Check(ColorFromClipboardText(HintField(hint, 1)) == color);
    Check(ColorFromClipboardText(HintField(hint, 2)) == color);
    return 0;
}
