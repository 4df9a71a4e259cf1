#pragma once

#include "formula/picture_export.h"

#include <QStringList>

// What an entry of the export dialog writes.
struct ExportChoice {
    PictureFormat Format;
    int Mode;  // as the document's export takes it
};

// The export dialog's entries, "description|pattern", bitmaps first.
QStringList ExportFilters();

// The entry at the index the dialog returned; an unknown index gives a bitmap in the automatic mode.
ExportChoice ChosenExport(int filterIndex);
