#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What a message-box flag word and button text ask of the message dialog, without widgets.
// The flags keep the numeric values of the Windows MessageBox flags, so callers test results
// as they would for a platform message box.

// The button set, in the low four bits.
constexpr int kMsgOk = 0;
constexpr int kMsgOkCancel = 1;
constexpr int kMsgYesNoCancel = 3;
constexpr int kMsgYesNo = 4;
// The picture; the warning is the question and the error together.
constexpr int kMsgIconError = 16;
constexpr int kMsgIconQuestion = 32;
constexpr int kMsgIconWarning = kMsgIconQuestion | kMsgIconError;
constexpr int kMsgIconInformation = 64;
// The button that starts with the focus, and the help button.
constexpr int kMsgSecondDefault = 256;
constexpr int kMsgThirdDefault = 512;
constexpr int kMsgHelp = 16384;

constexpr int kMsgResultOk = 1;
constexpr int kMsgResultCancel = 2;
constexpr int kMsgResultYes = 6;
constexpr int kMsgResultNo = 7;

constexpr int kMsgMaxLines = 11;

enum class TMsgPicture { None, Error, Warning, Information, Question };

enum class TMsgButton { Ok, Cancel, Yes, No, Help };

// Information wins over warning (question and error together), then question, then error.
TMsgPicture MsgPictureFor(int flags);

// The window caption that belongs to a picture; "MsgDialog" without one.
QString MsgPictureCaption(TMsgPicture picture);

// The buttons left to right: the set in the low four bits (none for an unknown set), then help.
std::vector<TMsgButton> MsgButtonsFor(int flags);

// The code a button closes the dialog with; 0 for help, which does not close it.
int MsgButtonResult(TMsgButton button);

QString MsgButtonBuiltInCaption(TMsgButton button);

// One caption per button: the carriage-return-separated parts of the text in order, then the
// built-in captions once the text runs out.
QStringList MsgButtonCaptions(const QString& buttonsText, const std::vector<TMsgButton>& buttons);

// The character a caption marks with "&" for its key ("&&" stands for "&" itself); a null
// character when it marks none.
QChar MsgMnemonic(const QString& caption);

// The button that starts with the focus: the second with 256, else the third with 512, else
// the first; the first too when the asked one does not exist; -1 without buttons.
int MsgFocusedButton(int flags, int buttonCount);

// The message lines, split at CR LF, CR or LF; a final line break opens no empty line. Only the
// first kMsgMaxLines lines are kept, as the dialog has room for no more.
QStringList SplitMessageLines(const QString& text);
