// Reads any bytes as TeX math, as the TeX dialog and formulatool tex read what is typed: the
// parser either gives a tree within its limits or an error placed inside the text.
#include "fuzz_checks.h"
#include "tex/tex_parser.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

int CountAtoms(const MathList& list, int depth);

int CountInNucleus(const Nucleus& nucleus, int depth)
{
    return std::visit(
        [depth](const auto& n) {
            using N = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<N, GroupNucleus> || std::is_same_v<N, DelimitedNucleus>)
                return CountAtoms(n.body, depth);
            else if constexpr (std::is_same_v<N, FractionNucleus>)
                return CountAtoms(n.numerator, depth) + CountAtoms(n.denominator, depth);
            else if constexpr (std::is_same_v<N, RadicalNucleus>)
                return CountAtoms(n.radicand, depth) + (n.index ? CountAtoms(*n.index, depth) : 0);
            else if constexpr (std::is_same_v<N, AccentNucleus>)
                return CountAtoms(n.base, depth);
            else if constexpr (std::is_same_v<N, MatrixNucleus>) {
                int count = 0;
                for (const auto& row : n.rows) {
                    Check(row.size() <= n.columns.size());
                    for (const MathList& cell : row)
                        count += CountAtoms(cell, depth);
                }
                return count;
            } else
                return 0;
        },
        nucleus);
}

// The atoms of a list and all below it; no list lies deeper than the nesting limit.
int CountAtoms(const MathList& list, int depth)
{
    Check(depth <= kTexMaxNesting + 1);
    int count = 0;
    for (const Atom& atom : list.atoms) {
        count += 1 + CountInNucleus(atom.nucleus, depth + 1);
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
