#pragma once

#include "editor/user_dialogs.h"

class QWidget;

// The seam answered by the user through Qt's dialogs and the system's browser.
class TQtUserDialogs : public TUserDialogs {
public:
    void SetOwner(QWidget* owner) { owner_ = owner; }

    int Message(const QString& text, const QString& caption, int flags, const QString& buttons) override;
    QString OpenFile(TFileDialogRequest& request) override;
    QString SaveFile(TFileDialogRequest& request) override;
    QString ChooseFolder(QWidget* owner, const QString& title) override;
    void ShowAbout() override;
    void OpenHelp(const QString& url, std::function<void()> failed) override;

private:
    QWidget* owner_ = nullptr;
};
