/*
 * Turns a message kind into icon and button flags with matching button texts, and shows it through
 * the dialogs passed in, whose result is returned unchanged.
 */
#include "editor/messages.h"

#include "dialogs/message_flags.h"
#include "support/lang_texts.h"

namespace {

struct KindLook {
    int Flags;
    const char* ButtonsKey;
    const char* ButtonsDefault;
};

KindLook LookOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return {kMsgIconError, "MB_OK", "&OK"};
    case MessageKind::WarningYesNo: return {kMsgIconWarning | kMsgYesNo, "MB_YESNO", "&Igen|&Nem"};
    case MessageKind::WarningYesNoCancel:
        return {kMsgIconWarning | kMsgYesNoCancel, "MB_YESNOCANCEL", "&Igen|&Nem|&Mégsem"};
    case MessageKind::QuestionYesNo: return {kMsgIconQuestion | kMsgYesNo, "MB_YESNO", "&Igen|&Nem"};
    }
    // Reached only by a value outside the enumeration, which is then shown like an error.
    return {kMsgIconError, "MB_OK", "&OK"};
}

}  // namespace

int ShowMessage(TUserDialogs& dialogs, MessageKind kind, const QString& text, const QString& caption)
{
    const KindLook look = LookOf(kind);
    QString shownCaption = caption;
    if (shownCaption.isEmpty())
        shownCaption = kind == MessageKind::Error ? LangText("103", "Hiba!") : LangText("101", "Figyelem!");
    return dialogs.Message(text, shownCaption, look.Flags, LangText(look.ButtonsKey, look.ButtonsDefault));
}

// Every "%s" in the text is replaced, but one inside the name stays, as replace does not scan what
// it has inserted.
QString WithFileName(QString text, const QString& name) { return text.replace("%s", name); }
