#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Drives the next modal dialog of type Dialog from inside the event loop that its exec runs:
// once such a dialog shows, the script runs on it. A dialog the script leaves open is cancelled
// as a failure, so that a failed check never hangs the test; a script that never ran fails too.
template <class Dialog>
class TModalScript {
public:
    explicit TModalScript(std::function<void(Dialog&)> script) : script_(std::move(script))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(kPollMilliseconds);
    }
    ~TModalScript()
    {
        if (!ran_)
            ADD_FAILURE() << "the dialog never showed";
    }
    TModalScript(const TModalScript&) = delete;
    TModalScript& operator=(const TModalScript&) = delete;

private:
    static constexpr int kPollMilliseconds = 5;

    void Poll()
    {
        // A dialog is met as the user meets it: shown and holding the keyboard, which a loaded
        // machine may give it a moment after it shows.
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow())
            return;
        timer_.stop();
        ran_ = true;
        script_(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            dialog->done(2);
        }
    }

    std::function<void(Dialog&)> script_;
    QTimer timer_;
    bool ran_ = false;
};

// While it lives, any modal dialog that shows is a failure and is cancelled.
class TNoModalDialog {
public:
    TNoModalDialog()
    {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "unexpected dialog " << dialog->objectName().toStdString();
                dialog->done(2);
            }
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
};
