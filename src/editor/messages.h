#pragma once

#include "editor/user_dialogs.h"

#include <QString>

// The four kinds of message the editor shows, each with its picture, buttons and caption.
enum class MessageKind {
    Error,               // error picture, OK
    WarningYesNo,        // warning picture, Yes and No
    WarningYesNoCancel,  // warning picture, Yes, No and Cancel
    QuestionYesNo,       // question picture, Yes and No
};

constexpr int kResultOk = 1;
constexpr int kResultCancel = 2;
constexpr int kResultYes = 6;
constexpr int kResultNo = 7;

// Shows a message of a kind with its usual caption, or the caption given.
int ShowMessage(TUserDialogs& dialogs, MessageKind kind, const QString& text, const QString& caption = {});

// Language texts name a file with "%s"; it is put in as text, never used as a format.
QString WithFileName(QString text, const QString& name);
