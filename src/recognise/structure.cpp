#include "recognise/structure.h"

#include "formula/item_geometry.h"
#include "recognise/constructs.h"
#include "recognise/fences.h"
#include "recognise/row_assembly.h"

ReadRow ReadStructure(std::vector<Element> elements)
{
    ClaimAccents(elements);
    ClaimFractions(elements);
    ClaimRoots(elements);
    ClaimLimits(elements);
    ClaimFences(elements);
    return AssembleRow(std::move(elements));
}
