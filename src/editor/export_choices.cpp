#include "editor/export_choices.h"

#include "support/lang_texts.h"

#include <iterator>

namespace {

struct ExportEntry {
    const char* Key;
    const char* Kind;  // the built-in text
    const char* Pattern;
    ExportChoice Choice;
};

// The two bitmaps keep the choice of colours; the other formats follow the formula's colours.
constexpr ExportEntry kEntries[] = {
    {"2193", "fekete-fehér bitkép", "*.bmp", {PictureFormat::Bmp, 0}},
    {"2194", "színes bitkép", "*.bmp", {PictureFormat::Bmp, 1}},
    {"2195", "PNG kép", "*.png", {PictureFormat::Png, -1}},
    {"2196", "SVG rajz", "*.svg", {PictureFormat::Svg, -1}},
    {"2197", "PDF dokumentum", "*.pdf", {PictureFormat::Pdf, -1}},
};

}  // namespace

QStringList ExportFilters()
{
    QStringList filters;
    for (const ExportEntry& entry : kEntries)
        filters << LangText(entry.Key, QString::fromUtf8(entry.Kind)) + '|' + entry.Pattern;
    return filters;
}

ExportChoice ChosenExport(int filterIndex)
{
    if (filterIndex < 0 || filterIndex >= static_cast<int>(std::size(kEntries)))
        return {PictureFormat::Bmp, -1};
    return kEntries[filterIndex].Choice;
}

std::string ExportTypeOf(int filterIndex)
{
    return std::string(PictureExtension(ChosenExport(filterIndex).Format).substr(1));
}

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
