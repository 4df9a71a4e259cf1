/*
 * Builds the usage texts from a table of command calls and a table of notes, with the words in
 * braces filled in from the format lists. A call text goes through WithFormats, is split into
 * lines and indented by AppendCalls, and the notes follow, picked by a bit mask. Calls have to be
 * appended before notes, since AppendCalls knows the first line by the usage still being empty.
 */
#include "tools/formulatool/tool_usage.h"

#include "tools/formulatool/format_words.h"

#include <iterator>
#include <utility>

namespace {

// Each value is the bit for the entry of kNotes at that bit's position: kTexNote is 4, or 1 << 2,
// and stands for kNotes[2]. A note added or moved there needs its bit changed here as well.
enum Note : unsigned { kPictureNote = 1, kFileNote = 2, kTexNote = 4, kStreamNote = 8 };

struct UsageText {
    std::string_view Command;
    std::string_view Lines;  // each call on its own line, continued lines indented under the first
    unsigned Notes;
};

constexpr UsageText kUsages[] = {
    {"info", "formulatool info [--library LIB.tlb] FILE\n", kFileNote | kStreamNote},
    {"normalize", "formulatool normalize [--library LIB.tlb] IN OUT.frm\n", kFileNote | kStreamNote},
    {"export",
     "formulatool export [--library LIB.tlb] [--mode auto|bw|color] [PICTURE]\n"
     "                   IN {exports}\n"
     "formulatool export [--library LIB.tlb] [--mode auto|bw|color] [PICTURE] [--format {exportformats}]\n"
     "                   [--jobs N] --out-dir DIR IN...\n",
     kPictureNote | kFileNote | kStreamNote},
    {"thumbnail", "formulatool thumbnail [--library LIB.tlb] -s SIZE IN OUT.png\n", kFileNote | kStreamNote},
    {"tex",
     "formulatool tex [--size PT] [--inline] [--fonts cm|times] [PICTURE]\n"
     "                TEX OUT.frm|{pictures}\n"
     "formulatool tex [--size PT] [--inline] [--fonts cm|times] [PICTURE]\n"
     "                [--format frm|{formats}]\n"
     "                [--jobs N] --out-dir DIR TEXFILE...\n",
     kPictureNote | kTexNote | kStreamNote},
};

constexpr std::string_view kQuestions = "formulatool --help | --version | COMMAND --help\n";

constexpr std::string_view kNotes[] = {
    "PICTURE is [--scale 1-4 | --dpi 96-384] [--transparent]: {scaling} pictures at that many pixels\n"
    "a sheet's pixel (96 dpi each), drawn smoothed above 1; a transparent {transparent} has no background.\n",
    "FILE and IN are formula files or pictures that carry their formula ({carrying}).\n",
    "TEX is TeX math; a TEXFILE holds one formula a line (blank lines and # lines skipped).\n",
    "FILE or IN given as - is standard input, OUT given as - standard output; export and tex write\n"
    "there in the --format named.\n",
};

// These three are passed to PictureTitles, one for each list of titles that the notes spell out.
bool Scales(const PictureFileFormat& format) { return format.Scales; }
bool IsTransparent(const PictureFileFormat& format) { return format.Transparent; }
bool CarriesFormula(const PictureFileFormat& format) { return format.CarriesFormula(); }

// The text with the formats of the format table in place of the words in braces.
std::string WithFormats(std::string_view text)
{
    // The braces belong to the search words: without the opening one, "formats}" would also match
    // the end of "{exportformats}".
    const std::pair<std::string_view, std::string> words[] = {
        {"{pictures}", JoinedWords(PictureFiles("OUT"), "|", "|")},
        {"{formats}", JoinedWords(PictureNames(), "|", "|")},
        {"{exports}", JoinedWords(ExportFiles("OUT"), "|", "|")},
        {"{exportformats}", JoinedWords(ExportNames(), "|", "|")},
        {"{scaling}", JoinedWords(PictureTitles(Scales), ", ", " and ")},
        {"{transparent}", JoinedWords(PictureTitles(IsTransparent), ", ", " or ")},
        {"{carrying}", JoinedWords(PictureTitles(CarriesFormula), ", ", ", ")},
    };
    std::string expanded(text);
    for (const auto& [word, formats] : words) {
        // The search resumes behind the text just put in, so that text is not searched again for
        // the same word and the loop ends whatever the list holds.
        for (size_t at = expanded.find(word); at != std::string::npos; at = expanded.find(word, at + formats.size()))
            expanded.replace(at, word.size(), formats);
    }
    return expanded;
}

// Lines under "usage: ", each indented as far as the first.
void AppendCalls(std::string& usage, std::string_view text)
{
    // lines only views this string, which therefore has to live until the loop is done.
    const std::string expanded = WithFormats(text);
    std::string_view lines = expanded;
    while (!lines.empty()) {
        // Only the first line of the whole usage gets the word; lines of later commands get seven
        // spaces, the width of "usage: ". A continued line keeps its own indent after them.
        usage += usage.empty() ? "usage: " : "       ";
        // The length takes in the newline: for "a\nb\n" it is 2, so "a\n" is appended and "b\n"
        // remains. Each text must end in a newline, as npos + 1 wraps to 0 and lines would then
        // never shrink.
        const size_t end = lines.find('\n') + 1;
        usage += lines.substr(0, end);
        lines.remove_prefix(end);
    }
}

void AppendNotes(std::string& usage, unsigned notes)
{
    for (size_t i = 0; i < std::size(kNotes); ++i) {
        // A mask of 10, kFileNote | kStreamNote, picks kNotes[1] and kNotes[3].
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
        // Collecting the bits prints a note that several commands share just once, after all the
        // calls.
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
