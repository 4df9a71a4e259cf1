#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// How large a bitmap picture is written: the size and background a picture save dialog offers
// beside its file list.
struct TPictureSize {
    int Scale = 1;             // picture pixels a sheet pixel, 1 to 4
    bool Transparent = false;  // a PNG without background

    friend bool operator==(const TPictureSize&, const TPictureSize&) = default;
};

// A file dialog as the window asks for it; the window keeps what each dialog remembers.
struct TFileDialogRequest {
    QString Folder;         // where the dialog starts
    QString FileName;       // proposed name
    QStringList Filters;    // "description|pattern" entries
    int FilterIndex = 0;    // the entry shown first; the chosen one on return
    QString DefaultSuffix;  // added to a name typed without one
    // Offered beside the file list when set, for the bitmap formats among the filters; the
    // chosen one on return.
    std::optional<TPictureSize> PictureSize;
};

// Every question, message, file dialog and outside window the editor shows goes through this
// seam: the program answers through Qt, tests answer from a script.
class TUserDialogs {
public:
    virtual ~TUserDialogs() = default;

    // The message dialog; the result is 1 OK, 2 Cancel, 6 Yes or 7 No.
    virtual int Message(const QString& text, const QString& caption, int flags, const QString& buttons) = 0;
    // The chosen file, or empty when the user cancelled.
    virtual QString OpenFile(TFileDialogRequest& request) = 0;
    virtual QString SaveFile(TFileDialogRequest& request) = 0;
    // The chosen folder, without a final separator unless it is the root; empty when the user
    // cancelled. owner is the window the folder dialog belongs to.
    virtual QString ChooseFolder(QWidget* owner, const QString& title) = 0;
    virtual void ShowAbout() = 0;
    // Shows the page in the system's browser; failed runs, at once or later, when no program
    // could show it.
    virtual void OpenHelp(const QString& url, std::function<void()> failed) = 0;
};
