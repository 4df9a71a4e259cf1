#pragma once

#include "dialogs/message_flags.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QScreen;
class QWidget;

// Receives the help button's request: the dialog's owner and the help context of the call.
using TMsgHelpHandler = std::function<void(QWidget* owner, int helpContext)>;

// Sets the one handler every message dialog's help button calls; an empty one ignores the clicks.
void SetMsgHelpHandler(TMsgHelpHandler handler);

// One message as ShowMsgDialog takes it.
struct TMsgContent {
    QString Text{};     // lines separated by CR, LF or CR LF
    QString Caption{};  // empty: the caption of the picture
    int Flags = 0;      // MessageBox flags: button set, picture, default button, help
    int HelpContext = 0;
    QString Buttons{};  // button captions separated by CR; empty: the built-in ones
};

// The program's own message box: captions come from the caller's texts, the flags and result
// codes are those of the Windows MessageBox. Built whole for one message; exec() shows it.
class TMsgDialog final : public QDialog {
public:
    TMsgDialog(QWidget* owner, const TMsgContent& content);

    TMsgPicture ShownPicture() const;
    int LineCount() const { return static_cast<int>(lines_.size()); }
    QLabel* Line(int index) const { return lines_.at(index); }
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    QPushButton* Button(int index) const { return buttons_.at(index); }

    // Escape and the close box close with Cancel, whatever buttons there are.
    void reject() override;

protected:
    // A button answers to its marked letter alone, without Alt, as on the system the
    // dialog's callers were written for.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddPictures();
    void ShowPicture(TMsgPicture picture);
    void AddLines(const QStringList& lines);
    void AddButtons(int flags, const QString& captions);
    void Arrange();
    void FocusButton(int index);
    // The buttons whose marked letter a key typed; none for a key held with Control or Alt.
    std::vector<QPushButton*> ButtonsMarkedWith(const QKeyEvent& event) const;
    const QScreen* Screen() const;
    void CentreOnScreen();
    void RequestHelp() const;

    std::array<QLabel*, 4> pictures_{};
    std::vector<QLabel*> lines_;
    std::vector<QPushButton*> buttons_;
    int helpContext_ = 0;
};

// Shows a message modally, with a beep, and returns the code of the button that closed it (2 for
// Escape or the close box). The charset is accepted for the callers' sake only: QString text is
// Unicode already.
int ShowMsgDialog(QWidget* owner, const QString& text, const QString& caption, int flags, int helpContext, int charset,
                  const QString& buttons);
