/*
 * Turns drawn items into a math tree: elements are made from the items, pieces of one sign are
 * joined, the structure is read, and the tree is fitted to the items.
 */
#include "recognise/recogniser.h"

#include "formula/formula_document.h"
#include "recognise/constructs.h"
#include "recognise/element.h"
#include "recognise/fitting.h"
#include "recognise/structure.h"

MathNode RecogniseItems(std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts)
{
    const TexLook look = LookOf(items, fonts);
    std::vector<Element> elements = ElementsOf(items, fonts, look);
    JoinIntegrals(elements);
    JoinBraces(elements);
    JoinArrows(elements);
    JoinCorners(elements);
    JoinDoubleBars(elements);
    JoinNegations(elements);
    ReadRow read = ReadStructure(std::move(elements));
    FitToItems(read.Node, items, fonts, look, read.Points > 0 ? read.Points : 12);
    return std::move(read.Node);
}

MathNode RecogniseFormula(const TmFormula& formula)
{
    std::vector<const TFormulaItem*> all;
    std::vector<const TFormulaItem*> selected;
    for (int i = 0; i < formula.ItemCount(); ++i) {
        const TFormulaItem* item = formula.GetItem(i);
        all.push_back(item);
        // SelIndex counts from 1, so 3 picks item 2; at 0 the items' own Selected flags decide,
        // and below 0 nothing is chosen, which reads the whole formula.
        const bool chosen = formula.SelIndex() > 0 ? i + 1 == formula.SelIndex() : item->Selected;
        if (formula.SelIndex() >= 0 && chosen)
            selected.push_back(item);
    }
    return RecogniseItems(selected.empty() ? all : selected, formula.Fonts());
}
