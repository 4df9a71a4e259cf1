#pragma once

#include <QString>

// The folder a file dialog starts in: folder when it exists, otherwise lastFolder (where the user
// opened, saved or exported a file last) when that exists, otherwise the user's documents folder,
// or the home folder where there is none.
QString DialogStartFolder(const QString& folder, const QString& lastFolder);
