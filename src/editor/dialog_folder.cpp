/*
 * Tests the candidate folders on disk with isDir, so a path that names a plain file is passed over
 * too.
 */
#include "editor/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DialogStartFolder(const QString& folder)
{
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
