/*
 * Holds the tree's few shared definitions: building an atom around the nucleus it takes over, the
 * default of visiting no lists, and the widths of spaces.
 */
#include "tex/tex_tree.h"

#include <utility>

Atom::Atom(AtomClass atomClass, SourcePosition where, std::unique_ptr<const Nucleus> nucleus)
    : atomClass(atomClass), where(where), nucleus(std::move(nucleus))
{
}

void Nucleus::ForEachList(const std::function<void(const MathList&)>&) const {}

int SpaceInMu(SpaceAmount amount)
{
    switch (amount) {
    case SpaceAmount::Thin: return 3;
    case SpaceAmount::Medium: return 4;
    case SpaceAmount::Thick: return 5;
    case SpaceAmount::NegativeThin: return -3;
    case SpaceAmount::Quad: return 18;
    case SpaceAmount::Qquad: return 36;
    case SpaceAmount::Word: return 0;
    }
    // Reached only by a value outside the enumerators.
    return 0;
}
