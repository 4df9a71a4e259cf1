/*
 * Works out from a flag word and two texts what a message dialog shows, as plain values with no
 * shared state. MsgButtonsFor comes first: its list goes to MsgButtonCaptions, which pairs
 * captions with buttons by position, and its size suits MsgFocusedButton. MsgButtonResult turns a
 * button from the list into the closing code.
 */
#include "dialogs/message_flags.h"

namespace {

constexpr int kButtonSetMask = 0x0F;

// True only when all the bits are set: flags 32 do not pass for kMsgIconWarning (48), as 16 is
// missing.
bool Has(int flags, int bits) { return (flags & bits) == bits; }

std::vector<TMsgButton> ButtonSet(int set)
{
    switch (set) {
    case kMsgOk: return {TMsgButton::Ok};
    case kMsgOkCancel: return {TMsgButton::Ok, TMsgButton::Cancel};
    case kMsgYesNoCancel: return {TMsgButton::Yes, TMsgButton::No, TMsgButton::Cancel};
    case kMsgYesNo: return {TMsgButton::Yes, TMsgButton::No};
    default: return {};
    }
}

}  // namespace

TMsgPicture MsgPictureFor(int flags)
{
    if (Has(flags, kMsgIconInformation))
        return TMsgPicture::Information;
    // This test must come before question and error: 48 contains both 32 and 16, so either would
    // match a warning too.
    if (Has(flags, kMsgIconWarning))
        return TMsgPicture::Warning;
    if (Has(flags, kMsgIconQuestion))
        return TMsgPicture::Question;
    if (Has(flags, kMsgIconError))
        return TMsgPicture::Error;
    return TMsgPicture::None;
}

QString MsgPictureCaption(TMsgPicture picture)
{
    switch (picture) {
    case TMsgPicture::Error: return QStringLiteral("Error");
    case TMsgPicture::Warning: return QStringLiteral("Warning");
    case TMsgPicture::Information: return QStringLiteral("Information");
    case TMsgPicture::Question: return QStringLiteral("Confirmation");
    case TMsgPicture::None: break;
    }
    return QStringLiteral("MsgDialog");
}

std::vector<TMsgButton> MsgButtonsFor(int flags)
{
    // Flags 16388 leave 4 after the mask, so Yes and No, and then Help from 16384. Flags 0 give a
    // lone OK.
    std::vector<TMsgButton> buttons = ButtonSet(flags & kButtonSetMask);
    if (Has(flags, kMsgHelp))
        buttons.push_back(TMsgButton::Help);
    return buttons;
}

int MsgButtonResult(TMsgButton button)
{
    switch (button) {
    case TMsgButton::Ok: return kMsgResultOk;
    case TMsgButton::Cancel: return kMsgResultCancel;
    case TMsgButton::Yes: return kMsgResultYes;
    case TMsgButton::No: return kMsgResultNo;
    case TMsgButton::Help: break;
    }
    return 0;
}

QString MsgButtonBuiltInCaption(TMsgButton button)
{
    switch (button) {
    case TMsgButton::Ok: return QStringLiteral("&OK");
    case TMsgButton::Cancel: return QStringLiteral("&Mégsem");
    case TMsgButton::Yes: return QStringLiteral("&Igen");
    case TMsgButton::No: return QStringLiteral("&Nem");
    case TMsgButton::Help: break;
    }
    return QStringLiteral("&Súgó");
}

QStringList MsgButtonCaptions(const QString& buttonsText, const std::vector<TMsgButton>& buttons)
{
    QStringList captions;
    QString rest = buttonsText;
    for (TMsgButton button : buttons) {
        // "A\r" gives "A", then built-in captions, because nothing follows the break. In "A\r\rB"
        // the second button gets an empty caption. Parts beyond the last button are dropped.
        if (rest.isEmpty()) {
            captions.append(MsgButtonBuiltInCaption(button));
            continue;
        }
        const qsizetype end = rest.indexOf(QLatin1Char('\r'));
        if (end < 0) {
            captions.append(rest);
            rest.clear();
        } else {
            captions.append(rest.left(end));
            rest.remove(0, end + 1);
        }
    }
    return captions;
}

QChar MsgMnemonic(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1];
        // Skips the second "&" of a pair, or "&&B" would wrongly mark B.
        ++i;
    }
    return {};
}

int MsgFocusedButton(int flags, int buttonCount)
{
    if (buttonCount == 0)
        return -1;
    int asked = 0;
    if (Has(flags, kMsgSecondDefault))
        asked = 1;
    else if (Has(flags, kMsgThirdDefault))
        asked = 2;
    // Flags 512 with two buttons ask for index 2, which does not exist, so the first gets the
    // focus.
    return asked < buttonCount ? asked : 0;
}

QStringList SplitMessageLines(const QString& text)
{
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && lines.size() < kMsgMaxLines) {
        qsizetype end = start;
        while (end < text.size() && !isBreak(text[end]))
            ++end;
        lines.append(text.mid(start, end - start));
        // The size check comes first, as end may be one past the text. CR LF counts as one break,
        // so "a\r\n\r\nb" gives "a", an empty line and "b".
        const bool crLf = end + 1 < text.size() && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n');
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}
