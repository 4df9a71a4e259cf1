#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// Points the user's and the system's config folders, and the user's state folder, at fresh
// temporary ones, so a test reads and writes settings and recovery copies there and never in
// the real ones. The variables are not put back
// afterwards: a later test must set its own rather than fall back on the real folders.
class TempConfigDirs {
public:
    TempConfigDirs()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(user_.path()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system_.path()));
        qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
    }

    QString UserFolder() const { return user_.path(); }
    QString SystemFolder() const { return system_.path(); }
    QString StateFolder() const { return state_.path(); }

private:
    QTemporaryDir user_;
    QTemporaryDir system_;
    QTemporaryDir state_;
};
