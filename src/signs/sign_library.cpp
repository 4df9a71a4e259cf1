/*
 * Converts between the lines of a library file and a list of signs. Reading skips the header, cuts
 * the rest at the block tags and lets TLibItem parse each piece; writing puts the header before
 * the blocks.
 */
#include "signs/sign_library.h"

namespace {

// Must match the number of header lines WriteSignLibrary puts out; the reader skips them without
// looking at their content.
constexpr size_t kHeaderLines = 5;

// End of the block that starts at begin: the line of its second "%USER", or end.
size_t EndOfLibraryBlock(const TextLines& lines, size_t begin)
{
    bool metBlockTag = false;
    for (size_t i = begin; i < lines.size(); ++i) {
        if (lines[i] != kSignBlockTag)
            continue;
        if (metBlockTag)
            return i;
        metBlockTag = true;
    }
    return lines.size();
}

}  // namespace

// The first of several signs with one name wins. The result points into signs and lasts only as
// long as that element.
const TLibItem* FindSign(const SignList& signs, std::string_view name)
{
    for (const TLibItem& sign : signs) {
        if (sign.Name == name)
            return &sign;
    }
    return nullptr;
}

void ReadSignLibrary(const TextLines& lines, SignList& signs)
{
    size_t index = kHeaderLines;
    while (index < lines.size()) {
        const size_t blockEnd = EndOfLibraryBlock(lines, index);
        // FromStringList takes at least one line per call, so this loop ends. Signs are added to
        // those already in the list.
        while (index < blockEnd) {
            TLibItem sign;
            sign.InitItem();
            sign.FromStringList(lines, index, blockEnd);
            signs.push_back(std::move(sign));
        }
    }
}

TextLines WriteSignLibrary(const SignList& signs)
{
    TextLines lines;
    for (std::string_view header : {"%HEAD", "Nimbrosa Formula version: 1.0", "Library", "%PROP", "10_10_"})
        lines.push_back(header);
    for (const TLibItem& sign : signs) {
        // Sizes and positions are changed on a copy, so the caller's signs stay as they were; a
        // sign without regions keeps its size.
        TLibItem bounded = sign;
        bounded.SetItemWidth(false);
        bounded.SetItemHeight(false);
        bounded.SetBoundingRegions();
        bounded.AppendToStringList(lines);
    }
    return lines;
}
