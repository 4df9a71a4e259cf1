// Reads any bytes as TeX math, as the TeX dialog and formulatool tex read what is typed: the
// parser either gives a tree within its limits or an error placed inside the text.
#include "fuzz_checks.h"
#include "tex/tex_parser.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// The atoms of a list and all below it; no list lies deeper than the nesting limit.
int CountAtoms(const MathList& list, int depth)
{
    Check(depth <= kTexMaxNesting + 1);
    int count = 0;
    for (const Atom& atom : list.atoms) {
        ++count;
        Check(atom.nucleus != nullptr);
        atom.nucleus->ForEachList([&](const MathList& inner) { count += CountAtoms(inner, depth + 1); });
        if (atom.superscript)
            count += CountAtoms(*atom.superscript, depth + 1);
        if (atom.subscript)
            count += CountAtoms(*atom.subscript, depth + 1);
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = ParseTex(text);
    if (const auto* error = std::get_if<TexError>(&result)) {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        Check(error->where.line >= 1 && error->where.line <= lines && error->where.column >= 1);
        Check(!TexErrorMessage(*error).empty());
    } else {
        Check(CountAtoms(std::get<TexFormula>(result).list, 0) <= kTexMaxAtoms);
    }
    return 0;
}
