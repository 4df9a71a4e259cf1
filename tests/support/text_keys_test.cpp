// Text keys across the sources: each key has one built-in text wherever it is asked for, and the
// keys of a form lie in its ranges. A new text takes the next free key of its form's range; a key
// is asked for again only for the same text in the same sense.
#include "common/text_keys_in_sources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The ranges, and the source files (by the start of their path under src/) whose texts they
// hold; a range for every file holds texts every form shows.
struct KeyRange {
    int First;
    int Last;
    const char* Holds;
    std::vector<std::string> Files;
};

const KeyRange kRanges[] = {
    {11, 99, "the buttons every dialog shares", {}},
    {100, 199, "the messages and their captions; the colour dialog's tabs, hints and pop-up menu", {}},
    {2000, 2099, "the main window: its caption, status bar and tool hints", {"editor/"}},
    {2100, 2199, "the main window's menus and what they name: undo steps, file types, the about box", {"editor/"}},
    {2300, 2399, "the colour dialog", {"dialogs/color_"}},
    {2400, 2499, "the options dialog", {"dialogs/options_dialog"}},
    {2500, 2599, "the properties dialog", {"dialogs/prop_dialog"}},
    {2600, 2639, "the TeX dialog and its error texts", {"dialogs/tex_"}},
    {2640, 2699, "the picture size offered beside the save dialog", {"editor/qt_user_dialogs"}},
    {2700, 2749, "crash recovery: its dialog, messages, warning", {"editor/recovery_", "editor/form_formula_recovery"}},
    {2750, 2799, "the main window's names of the items", {"editor/"}},
    {2800, 2899, "the words a formula is read aloud in", {"mathtree/"}},
    {2900, 2999, "the names screen readers give the controls", {"editor/", "dialogs/", "support/"}},
    {3000, 3099, "more words a formula is read aloud in", {"mathtree/"}},
};

const KeyRange* RangeOf(int key)
{
    for (const KeyRange& range : kRanges) {
        if (range.First <= key && key <= range.Last)
            return &range;
    }
    return nullptr;
}

bool Holds(const KeyRange& range, const std::string& place)
{
    if (range.Files.empty())
        return true;
    for (const std::string& start : range.Files) {
        if (place.starts_with(start))
            return true;
    }
    return false;
}

TEST(TextKeysInSources, AreReadWithTheTextBesideThem)
{
    const std::string code =
        "LangText(\"117\", \"Menti a változásokat?\");\n"
        "LangText(QStringLiteral(\"11\"), QStringLiteral(\"OK\"));\n"
        "{m.mmNew, \"2101\", \"&Új\"}, {EACCES, \"132\", \"Nincs \" \"jogosultsága\"},\n"
        "{m.mmExit, embedded ? \"2108\" : \"2107\", embedded ? \"&Kilépés elfogadás nélkül\" : "
        "\"&Kilépés\"},\n"
        "{\"154\", \"155\"}, ShowKey(\"2102\");";
    std::vector<std::string> read;
    for (const TextKeyUse& use : TextKeyUsesIn(code, "f.cpp"))
        read.push_back(use.Key + " " + use.BuiltIn.value_or("-") + " " + use.Place);
    EXPECT_EQ(read,
              (std::vector<std::string>{"117 Menti a változásokat? f.cpp:1", "11 OK f.cpp:2", "2101 &Új f.cpp:3",
                                        "132 Nincs jogosultsága f.cpp:3", "2108 &Kilépés elfogadás nélkül f.cpp:4",
                                        "2107 &Kilépés f.cpp:4", "154 - f.cpp:5", "155 - f.cpp:5", "2102 - f.cpp:5"}));
}

TEST(TextKeys, EachHasOneBuiltInTextWrittenBesideIt)
{
    std::map<std::string, std::map<std::string, std::string>> textsOfKey;  // key: text -> first place
    for (const TextKeyUse& use : TextKeyUses(SOURCE_DIR)) {
        if (!use.BuiltIn) {
            ADD_FAILURE() << "key " << use.Key << " at " << use.Place << ": no built-in text beside it";
            continue;
        }
        textsOfKey[use.Key].emplace(*use.BuiltIn, use.Place);
    }
    for (const auto& [key, texts] : textsOfKey) {
        if (texts.size() == 1)
            continue;
        std::string seen;
        for (const auto& [text, place] : texts)
            seen += "\n  \"" + text + "\" at " + place;
        ADD_FAILURE() << "key " << key << " has " << texts.size() << " built-in texts:" << seen;
    }
}

TEST(TextKeys, LieInTheRangesOfTheirForms)
{
    for (const KeyRange& range : kRanges) {
        for (const KeyRange& other : kRanges)
            EXPECT_TRUE(&range == &other || range.Last < other.First || other.Last < range.First)
                << range.Holds << " and " << other.Holds << " overlap";
    }
    for (const TextKeyUse& use : TextKeyUses(SOURCE_DIR)) {
        if (use.Key.starts_with("MB_"))
            continue;  // the buttons of a message, which every form shows
        const KeyRange* range = RangeOf(std::stoi(use.Key));
        if (!range)
            ADD_FAILURE() << "key " << use.Key << " at " << use.Place << " lies in no range: take one of its form's";
        else
            EXPECT_TRUE(Holds(*range, use.Place)) << "key " << use.Key << " at " << use.Place << " is in the range of "
                                                  << range->Holds << ": take one of its own form's";
    }
}

}  // namespace
