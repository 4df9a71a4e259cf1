/*
 * Looks up delimiters, accents and table fences by scanning small constant tables from the front.
 * Several rows share a character, so their order decides which TeX spelling that character gets
 * back. The pointers and views handed out refer to these tables and stay valid for the whole run.
 * A miss gives a null pointer, an empty view or a pair of "." depending on the lookup.
 */
#include "mathtree/math_marks.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// clang-format off
constexpr MathDelimiter kDelimiters[] = {
    {"(", '(', "(", "("}, {")", ')', ")", ")"}, {"[", '[', "[", "["}, {"]", ']', "]", "]"},
    {"\\{", '{', "lbrace", "lbrace"}, {"\\}", '}', "rbrace", "rbrace"},
    {"\\lbrace", '{', "lbrace", "lbrace"}, {"\\rbrace", '}', "rbrace", "rbrace"},
    {"\\langle", 0x27E8, "langle", "langle"}, {"\\rangle", 0x27E9, "rangle", "rangle"},
    {"|", '|', "lline", "rline"}, {"\\vert", '|', "lline", "rline"}, {"\\lvert", '|', "lline", "rline"},
    {"\\rvert", '|', "lline", "rline"}, {"\\|", 0x2016, "ldline", "rdline"}, {"\\Vert", 0x2016, "ldline", "rdline"},
    {"\\lVert", 0x2016, "ldline", "rdline"}, {"\\rVert", 0x2016, "ldline", "rdline"},
    {"\\lfloor", 0x230A, "lfloor", "lfloor"}, {"\\rfloor", 0x230B, "rfloor", "rfloor"},
    {"\\lceil", 0x2308, "lceil", "lceil"}, {"\\rceil", 0x2309, "rceil", "rceil"},
    {"/", '/', "none", "none"}, {"\\backslash", '\\', "none", "none"},
    {".", 0, "none", "none"},
};

// The two flags are Under, then Stretchy. \hat and \widehat share '^' and are told apart by the
// second, which AccentOfCharacter selects on.
constexpr MathAccent kAccents[] = {
    {"\\hat", '^', false, false, "hat"}, {"\\widehat", '^', false, true, "widehat"},
    {"\\tilde", '~', false, false, "tilde"}, {"\\widetilde", '~', false, true, "widetilde"},
    {"\\bar", 0x00AF, false, false, "bar"}, {"\\overline", 0x00AF, false, true, "overline"},
    {"\\vec", 0x2192, false, false, "vec"}, {"\\overrightarrow", 0x2192, false, true, "widevec"},
    {"\\overleftarrow", 0x2190, false, true, ""}, {"\\dot", 0x02D9, false, false, "dot"},
    {"\\ddot", 0x00A8, false, false, "ddot"}, {"\\breve", 0x02D8, false, false, "breve"},
    {"\\check", 0x02C7, false, false, "check"}, {"\\acute", 0x00B4, false, false, "acute"},
    {"\\grave", '`', false, false, "grave"}, {"\\mathring", 0x02DA, false, false, "circle"},
    {"\\overbrace", 0x23DE, false, true, "overbrace"}, {"\\underbrace", 0x23DF, true, true, "underbrace"},
    {"\\underline", '_', true, true, "underline"},
};
// clang-format on

}  // namespace

const MathDelimiter* DelimiterOfTex(std::string_view tex)
{
    const auto found = std::find_if(std::begin(kDelimiters), std::end(kDelimiters),
                                    [tex](const MathDelimiter& d) { return d.Tex == tex; });
    return found == std::end(kDelimiters) ? nullptr : &*found;
}

// '{' gives "\{" and not "\lbrace", because its row comes first. The character 0 finds the "."
// row, not null.
const MathDelimiter* DelimiterOfCharacter(char32_t c)
{
    const auto found = std::find_if(std::begin(kDelimiters), std::end(kDelimiters),
                                    [c](const MathDelimiter& d) { return d.Unicode == c; });
    return found == std::end(kDelimiters) ? nullptr : &*found;
}

const MathAccent* AccentOfTex(std::string_view tex)
{
    const auto found =
        std::find_if(std::begin(kAccents), std::end(kAccents), [tex](const MathAccent& a) { return a.Tex == tex; });
    return found == std::end(kAccents) ? nullptr : &*found;
}

const MathAccent* AccentOfCharacter(char32_t c, bool under, bool wide)
{
    const MathAccent* any = nullptr;
    for (const MathAccent& accent : kAccents) {
        if (accent.Unicode != c || accent.Under != under)
            continue;
        if (accent.Stretchy == wide)
            return &accent;
        if (any == nullptr)
            any = &accent;
    }
    return any;
}

namespace {

constexpr std::pair<std::string_view, MathTableFence> kTableFences[] = {
    {"pmatrix", {"(", ")"}}, {"bmatrix", {"[", "]"}},     {"Bmatrix", {"\\{", "\\}"}},
    {"vmatrix", {"|", "|"}}, {"Vmatrix", {"\\|", "\\|"}}, {"cases", {"\\{", "."}},
};

}  // namespace

// Names outside the table, "matrix" among them, get "." on both sides.
MathTableFence TableFenceOf(std::string_view environment)
{
    for (const auto& [name, fence] : kTableFences) {
        if (name == environment)
            return fence;
    }
    return {".", "."};
}

// Both sides must match: "\{" with "\}" gives Bmatrix, with "." it gives cases. Spellings are
// compared as text, so "\lbrace" finds nothing.
std::string_view EnvironmentOfFence(std::string_view open, std::string_view close)
{
    for (const auto& [name, fence] : kTableFences) {
        if (fence.Open == open && fence.Close == close)
            return name;
    }
    return {};
}
