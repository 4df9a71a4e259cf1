#include "editor/export_choices.h"

#include <iterator>

namespace {

struct ExportEntry {
    const char* Filter;
    ExportChoice Choice;
};

// The two bitmaps keep the choice of colours; the other formats follow the formula's colours.
constexpr ExportEntry kEntries[] = {
    {"fekete-fehér bitkép|*.bmp", {PictureFormat::Bmp, 0}},
    {"színes bitkép|*.bmp", {PictureFormat::Bmp, 1}},
    {"PNG kép|*.png", {PictureFormat::Png, -1}},
    {"SVG rajz|*.svg", {PictureFormat::Svg, -1}},
    {"PDF dokumentum|*.pdf", {PictureFormat::Pdf, -1}},
};

}  // namespace

QStringList ExportFilters()
{
    QStringList filters;
    for (const ExportEntry& entry : kEntries)
        filters << QString::fromUtf8(entry.Filter);
    return filters;
}

ExportChoice ChosenExport(int filterIndex)
{
    if (filterIndex < 0 || filterIndex >= static_cast<int>(std::size(kEntries)))
        return {PictureFormat::Bmp, -1};
    return kEntries[filterIndex].Choice;
}
