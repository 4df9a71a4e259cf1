#pragma once

#include "editor/user_dialogs.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Answers the window's questions and file dialogs from queues a test fills, and records every
// call. A call that finds its queue empty was not expected: it fails the test and is cancelled.
class TScriptedUserDialogs : public TUserDialogs {
public:
    struct MessageCall {
        QString Text;
        QString Caption;
        int Flags = 0;
        QString Buttons;
    };
    struct FileCall {
        bool Saving = false;
        TFileDialogRequest Request;  // as the window asked, before the answer
    };
    static constexpr int kKeepFilter = -1;

    void AnswerMessage(int result) { messageAnswers_.push_back(result); }
    // filterIndex is the filter the user picks; kKeepFilter leaves the one the window showed.
    // A picture size is picked in a dialog that offers one; none leaves the one it showed.
    void ChooseFile(const QString& name, int filterIndex = kKeepFilter, std::optional<TPictureSize> size = {})
    {
        fileAnswers_.push_back({name, filterIndex, size});
    }
    void CancelFile() { fileAnswers_.push_back({QString(), kKeepFilter, std::nullopt}); }
    // Runs whenever a message is shown, before it is answered: to look at the window meanwhile.
    void WhileAsking(std::function<void()> look) { whileAsking_ = std::move(look); }
    // No program can show the help page from now on: told at once, or, later, only when the
    // test calls FailOpenedHelp, as a browser that fails after it started.
    void RefuseHelp(bool later = false) { helpRefusal_ = later ? HelpRefusal::Later : HelpRefusal::AtOnce; }
    void FailOpenedHelp()
    {
        for (const std::function<void()>& failed : std::exchange(helpFailures_, {}))
            failed();
    }
    void ChooseFolderAnswer(const QString& folder) { folderAnswers_.push_back(folder); }
    void CancelFolder() { folderAnswers_.push_back(QString()); }

    const std::vector<MessageCall>& Messages() const { return messages_; }
    const std::vector<FileCall>& FileDialogs() const { return fileDialogs_; }
    // The titles of the folder dialogs, in order.
    const QStringList& FolderTitles() const { return folderTitles_; }
    int AboutCount() const { return aboutCount_; }
    const QStringList& HelpUrls() const { return helpUrls_; }
    bool AllAnswersUsed() const { return messageAnswers_.empty() && fileAnswers_.empty() && folderAnswers_.empty(); }
    void ClearRecords()
    {
        messages_.clear();
        fileDialogs_.clear();
        helpUrls_.clear();
    }

    int Message(const QString& text, const QString& caption, int flags, const QString& buttons) override
    {
        messages_.push_back({text, caption, flags, buttons});
        if (whileAsking_)
            whileAsking_();
        if (messageAnswers_.empty()) {
            ADD_FAILURE() << "unexpected message: " << text.toStdString();
            return kCancel;
        }
        const int result = messageAnswers_.front();
        messageAnswers_.pop_front();
        return result;
    }
    QString OpenFile(TFileDialogRequest& request) override { return AnswerFile(request, false); }
    QString SaveFile(TFileDialogRequest& request) override { return AnswerFile(request, true); }
    QString ChooseFolder(QWidget*, const QString& title) override
    {
        folderTitles_.append(title);
        if (folderAnswers_.empty()) {
            ADD_FAILURE() << "unexpected folder dialog: " << title.toStdString();
            return {};
        }
        const QString folder = folderAnswers_.front();
        folderAnswers_.pop_front();
        return folder;
    }
    void ShowAbout() override { ++aboutCount_; }
    void OpenHelp(const QString& url, std::function<void()> failed) override
    {
        helpUrls_.append(url);
        if (helpRefusal_ == HelpRefusal::AtOnce)
            failed();
        if (helpRefusal_ == HelpRefusal::Later)
            helpFailures_.push_back(std::move(failed));
    }

private:
    static constexpr int kCancel = 2;

    struct FileAnswer {
        QString Name;
        int FilterIndex;
        std::optional<TPictureSize> Size;
    };

    QString AnswerFile(TFileDialogRequest& request, bool saving)
    {
        fileDialogs_.push_back({saving, request});
        if (fileAnswers_.empty()) {
            ADD_FAILURE() << "unexpected " << (saving ? "save" : "open") << " dialog";
            return {};
        }
        const FileAnswer answer = fileAnswers_.front();
        fileAnswers_.pop_front();
        if (!answer.Name.isEmpty() && answer.FilterIndex != kKeepFilter)
            request.FilterIndex = answer.FilterIndex;
        if (answer.Size && !request.PictureSize)
            ADD_FAILURE() << "the dialog offers no picture size";
        else if (!answer.Name.isEmpty() && answer.Size)
            request.PictureSize = answer.Size;
        return answer.Name;
    }

    std::deque<int> messageAnswers_;
    std::deque<FileAnswer> fileAnswers_;
    std::deque<QString> folderAnswers_;
    QStringList folderTitles_;
    std::vector<MessageCall> messages_;
    std::vector<FileCall> fileDialogs_;
    int aboutCount_ = 0;
    QStringList helpUrls_;
    enum class HelpRefusal { None, AtOnce, Later };
    HelpRefusal helpRefusal_ = HelpRefusal::None;
    std::vector<std::function<void()>> helpFailures_;
    std::function<void()> whileAsking_;
};
