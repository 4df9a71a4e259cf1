#pragma once

#include "editor/user_dialogs.h"

// Asks no questions and chooses nothing: a benchmarked edit never opens a dialog.
class SilentDialogs : public TUserDialogs {
public:
    int Message(const QString&, const QString&, int, const QString&) override { return 2; }
    QString OpenFile(TFileDialogRequest&) override { return {}; }
    QString SaveFile(TFileDialogRequest&) override { return {}; }
    QString ChooseFolder(QWidget*, const QString&) override { return {}; }
    void ShowAbout() override {}
    void OpenHelp(const QString&, std::function<void()>) override {}
};
