/*
 * Adds the closing slash to the directory Qt reports for the executable.
 */
#include "support/program_folder.h"

#include <QCoreApplication>

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath() + u'/';
}
