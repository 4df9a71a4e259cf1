#pragma once

#include "formula/picture_export.h"

#include <QStringList>

#include <optional>
#include <string>

// What an entry of the export dialog writes.
struct ExportChoice {
    PictureFormat Format;
    int Mode;  // as the document's export takes it
};

// The export dialog's entries, "description|pattern", bitmaps first.
QStringList ExportFilters();

// The entry at the index the dialog returned; an unknown index gives a bitmap in the automatic mode.
ExportChoice ChosenExport(int filterIndex);

// The extension of the entry's files without its dot ("png"): a name typed without one gets it,
// and the format exported last is remembered by it.
std::string ExportTypeOf(int filterIndex);

// The entry the dialog shows first: that of the format exported last; after a bitmap, or before
// any export, the colour bitmap for a formula of several colours, else the black-and-white one.
int FirstExportFilter(std::optional<PictureFormat> lastFormat, bool multiColored);
