#include "recognise/structure.h"

#include "formula/item_geometry.h"
#include "recognise/constructs.h"
#include "recognise/row_assembly.h"

ReadRow ReadStructure(std::vector<Element> elements)
{
    ClaimFractions(elements);
    ClaimRoots(elements);
    ClaimLimits(elements);
    return AssembleRow(std::move(elements));
}
