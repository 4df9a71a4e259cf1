/*
 * Writes a math list as one line by recursion: a list joins its atoms with spaces, and an atom
 * writes its class, its nucleus and then its scripts, which are lists again in braces.
 */
#include "tex/tex_tree_text.h"

#include <QString>

namespace {

// Indexed by the enumerator's value, so the names must keep the order of AtomClass; Ord has no
// prefix.
const char* ClassText(AtomClass c)
{
    constexpr const char* kNames[] = {"", "op:", "bin:", "rel:", "open:", "close:", "punct:", "inner:"};
    return kNames[static_cast<int>(c)];
}

std::string AtomText(const Atom& atom)
{
    std::string text = ClassText(atom.atomClass);
    text += atom.nucleus->Text();
    if (atom.atomClass == AtomClass::Op)
        text += atom.limits == LimitsPlacement::Side ? "/S" : atom.limits == LimitsPlacement::AboveBelow ? "/L" : "/D";
    if (atom.superscript)
        text += '^' + BracedText(*atom.superscript);
    if (atom.subscript)
        text += '_' + BracedText(*atom.subscript);
    return text;
}

}  // namespace

std::string TreeText(const MathList& list)
{
    std::string text;
    for (const Atom& atom : list.atoms) {
        if (!text.empty())
            text += ' ';
        text += AtomText(atom);
    }
    return text;
}

std::string BracedText(const MathList& list)
{
    std::string text(1, '{');
    text += TreeText(list);
    return text + '}';
}

// The result is UTF-8, so a character outside ASCII takes several bytes.
std::string CharacterText(char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); }

const char* DelimiterText(Delimiter d)
{
    // One entry for each Delimiter, in its order; a new enumerator needs its name at the same
    // place.
    constexpr const char* kNames[] = {".", "(", ")",      "[",      "]",     "{",     "}", "|", "||",
                                      "<", ">", "lfloor", "rfloor", "lceil", "rceil", "/", "\\"};
    return kNames[static_cast<int>(d)];
}
