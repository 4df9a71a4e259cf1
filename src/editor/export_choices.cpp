#include "editor/export_choices.h"

#include "editor/file_patterns.h"
#include "support/lang_texts.h"

#include <iterator>

namespace {

struct ExportEntry {
    const char* Key;
    const char* Kind;  // the built-in text
    ExportChoice Choice;
};

// The formats as the export dialog offers them, with the dialog's texts; the patterns come from
// the formats. The two bitmaps keep the choice of colours; the other formats follow the
// formula's colours.
constexpr ExportEntry kEntries[] = {
    {"2193", "fekete-fehér bitkép", {PictureFormat::Bmp, 0}},
    {"2194", "színes bitkép", {PictureFormat::Bmp, 1}},
    {"2195", "PNG kép", {PictureFormat::Png, -1}},
    {"2196", "SVG rajz", {PictureFormat::Svg, -1}},
    {"2197", "PDF dokumentum", {PictureFormat::Pdf, -1}},
};

}  // namespace

QStringList ExportFilters()
{
    QStringList filters;
    for (const ExportEntry& entry : kEntries)
        filters << LangText(entry.Key, QString::fromUtf8(entry.Kind)) + '|' +
                       PatternOf(PictureExtension(entry.Choice.Format));
    return filters;
}

ExportChoice ChosenExport(int filterIndex)
{
    // Indexes count from 0 in table order, so 3 gives SVG; -1 or 5 would read outside the five
    // rows.
    if (filterIndex < 0 || filterIndex >= static_cast<int>(std::size(kEntries)))
        return {PictureFormat::Bmp, -1};
    return kEntries[filterIndex].Choice;
}

std::string ExportTypeOf(int filterIndex) { return std::string(FileFormatOf(ChosenExport(filterIndex).Format).Name()); }

int FirstExportFilter(std::optional<PictureFormat> lastFormat, bool multiColored)
{
    if (lastFormat && *lastFormat != PictureFormat::Bmp) {
        for (size_t index = 0; index < std::size(kEntries); ++index) {
            if (kEntries[index].Choice.Format == *lastFormat)
                return static_cast<int>(index);
        }
    }
    return multiColored ? 1 : 0;
}
