/*
 * Picks the first candidate that is a folder on disk at the moment of the call, so a deleted one
 * is passed over; the home folder alone goes unchecked.
 */
#include "editor/dialog_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool IsFolder(const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); }

}  // namespace

QString DialogStartFolder(const QString& folder, const QString& lastFolder)
{
    if (IsFolder(folder))
        return folder;
    if (IsFolder(lastFolder))
        return lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return IsFolder(documents) ? documents : QDir::homePath();
}
