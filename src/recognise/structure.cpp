#include "recognise/structure.h"

#include "recognise/constructs.h"
#include "recognise/fences.h"
#include "recognise/row_assembly.h"
#include "recognise/table.h"

namespace {

// Constructs nested deeper than this are read as rows: a formula of any items is read in bounded
// stack, and no formula a person makes comes near it.
constexpr int kDeepest = 64;
thread_local int depth = 0;

}  // namespace

ReadRow ReadStructure(std::vector<Element> elements)
{
    if (depth >= kDeepest)
        return AssembleRow(std::move(elements), false);
    ++depth;
    const struct Leave {
        ~Leave() { --depth; }
    } leave;
    ClaimAccents(elements);
    ClaimRuledTables(elements);
    ClaimFractions(elements);
    ClaimRoots(elements);
    ClaimLimits(elements);
    ClaimWordLimits(elements);
    ClaimFences(elements);
    return AssembleRow(std::move(elements));
}
