#include "dialogs/color_hint.h"

#include "support/color_text.h"

#include <cstdint>

QString HexColorHint(ColorValue value)
{
    return QStringLiteral("$%1 = %2").arg(QString::number(static_cast<uint32_t>(value), 16).toUpper()).arg(value);
}

// Numbered as colour texts and the style list read "C<n>": code -1 - n, so a code copied from
// the hint pastes back as the same colour.
QString DefinedColorHint(ColorValue value)
{
    return QStringLiteral("C%1 = %2").arg(-1 - static_cast<int64_t>(value)).arg(value);
}

QString HintField(const QString& hint, int n) { return TrimControls(hint.section(u'=', n - 1, n - 1)); }
