#include "tools/formulatool/tool_usage.h"

#include "tools/formulatool/format_words.h"

#include <iterator>
#include <utility>

namespace {

enum Note : unsigned { kPictureNote = 1, kFileNote = 2, kTexNote = 4 };

struct UsageText {
    std::string_view Command;
    std::string_view Lines;  // each call on its own line, continued lines indented under the first
    unsigned Notes;
};

constexpr UsageText kUsages[] = {
    {"info", "formulatool info [--library LIB.tlb] FILE\n", kFileNote},
    {"normalize", "formulatool normalize [--library LIB.tlb] IN OUT.frm\n", kFileNote},
    {"export",
     "formulatool export [--library LIB.tlb] [--mode auto|bw|color] [PICTURE]\n"
     "                   IN {pictures}\n"
     "formulatool export [--library LIB.tlb] [--mode auto|bw|color] [PICTURE] [--format {formats}]\n"
     "                   [--jobs N] --out-dir DIR IN...\n",
     kPictureNote | kFileNote},
    {"thumbnail", "formulatool thumbnail [--library LIB.tlb] -s SIZE IN OUT.png\n", kFileNote},
    {"tex",
     "formulatool tex [--size PT] [--inline] [--fonts cm|times] [PICTURE]\n"
     "                TEX OUT.frm|{pictures}\n"
     "formulatool tex [--size PT] [--inline] [--fonts cm|times] [PICTURE]\n"
     "                [--format frm|{formats}]\n"
     "                [--jobs N] --out-dir DIR TEXFILE...\n",
     kPictureNote | kTexNote},
};

constexpr std::string_view kQuestions = "formulatool --help | --version\n";

constexpr std::string_view kNotes[] = {
    "PICTURE is [--scale 1-4 | --dpi 96-384] [--transparent]: {scaling} pictures at that many pixels\n"
    "a sheet's pixel (96 dpi each), drawn smoothed above 1; a transparent {transparent} has no background.\n",
    "FILE and IN are formula files or pictures that carry their formula ({carrying}).\n",
    "TEX is TeX math; a TEXFILE holds one formula a line (blank lines and # lines skipped).\n",
};

bool Scales(const PictureFileFormat& format) { return format.Scales; }
bool IsTransparent(const PictureFileFormat& format) { return format.Transparent; }
bool CarriesFormula(const PictureFileFormat& format) { return format.CarriesFormula(); }

// The text with the formats of the format table in place of the words in braces.
std::string WithFormats(std::string_view text)
{
    const std::pair<std::string_view, std::string> words[] = {
        {"{pictures}", JoinedWords(PictureFiles("OUT"), "|", "|")},
        {"{formats}", JoinedWords(PictureNames(), "|", "|")},
        {"{scaling}", JoinedWords(PictureTitles(Scales), ", ", " and ")},
        {"{transparent}", JoinedWords(PictureTitles(IsTransparent), ", ", " or ")},
        {"{carrying}", JoinedWords(PictureTitles(CarriesFormula), ", ", ", ")},
    };
    std::string expanded(text);
    for (const auto& [word, formats] : words) {
        for (size_t at = expanded.find(word); at != std::string::npos; at = expanded.find(word, at + formats.size()))
            expanded.replace(at, word.size(), formats);
    }
    return expanded;
}

// Lines under "usage: ", each indented as far as the first.
void AppendCalls(std::string& usage, std::string_view text)
{
    const std::string expanded = WithFormats(text);
    std::string_view lines = expanded;
    while (!lines.empty()) {
        usage += usage.empty() ? "usage: " : "       ";
        const size_t end = lines.find('\n') + 1;
        usage += lines.substr(0, end);
        lines.remove_prefix(end);
    }
}

void AppendNotes(std::string& usage, unsigned notes)
{
    for (size_t i = 0; i < std::size(kNotes); ++i) {
        if ((notes & (1u << i)) != 0)
            usage += WithFormats(kNotes[i]);
    }
}

}  // namespace

std::string ToolUsage()
{
    std::string usage;
    unsigned notes = 0;
    for (const UsageText& text : kUsages) {
        AppendCalls(usage, text.Lines);
        notes |= text.Notes;
    }
    AppendCalls(usage, kQuestions);
    AppendNotes(usage, notes);
    return usage;
}

std::string CommandUsage(std::string_view command)
{
    for (const UsageText& text : kUsages) {
        if (text.Command == command) {
            std::string usage;
            AppendCalls(usage, text.Lines);
            AppendNotes(usage, text.Notes);
            return usage;
        }
    }
    return ToolUsage();
}
