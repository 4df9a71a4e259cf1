/*
 * Reads a colour from text by trying one form after another: a name from the table, a leading C, a
 * leading #, then plain integer text. A reading that fails ends in black, so the word BLACK gives
 * the right colour although the table has no entry for it.
 */
#include "support/color_text.h"

#include "support/colors.h"
#include "support/integer_text.h"

const std::array<TNamedColor, 15> kColorNames = {{
    {"MAROON", kColorMaroon},
    {"GREEN", kColorGreen},
    {"OLIVE", kColorOlive},
    {"NAVY", kColorNavy},
    {"PURPLE", kColorPurple},
    {"TEAL", kColorTeal},
    {"GRAY", kColorGray},
    {"SILVER", kColorSilver},
    {"RED", kColorRed},
    {"LIME", kColorLime},
    {"YELLOW", kColorYellow},
    {"BLUE", kColorBlue},
    {"FUCHSIA", kColorFuchsia},
    {"AQUA", kColorAqua},
    {"WHITE", kColorWhite},
}};

namespace {

// "#RRGGBB" as the hexadecimal integer text "$BBGGRR", each pair as far as the text reaches.
QString WebColorAsIntegerText(const QString& text) { return u'$' + text.mid(5, 2) + text.mid(3, 2) + text.mid(1, 2); }

}  // namespace

ColorValue ParseColorText(const QString& text)
{
    for (const TNamedColor& named : kColorNames)
        if (text.compare(QLatin1String(named.Name), Qt::CaseInsensitive) == 0)
            return named.Value;
    // Must come before front(), which needs at least one character.
    if (text.isEmpty())
        return kColorBlack;
    const QChar first = text.front();
    if (first == u'C' || first == u'c') {
        // "C5" gives ~5 = -6.
        const auto number = ParseIntegerText(text.mid(1));
        // ~n is -n - 1 without overflow for the lowest number
        return number ? ~*number : kColorBlack;
    }
    // "#FF8000" becomes "$0080FF", since the value keeps red in its low byte; a short "#F" becomes
    // "$F", a dark red of 15.
    if (first == u'#')
        return ParseIntegerText(WebColorAsIntegerText(text)).value_or(kColorBlack);
    return ParseIntegerText(text).value_or(kColorBlack);
}

ColorValue ColorFromClipboardText(const QString& text) { return ParseColorText(TrimControls(text)); }

QString TrimControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Text of blanks alone leaves begin equal to end and gives an empty text.
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}
