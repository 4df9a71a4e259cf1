/*
 * Reads a formula's items back into one math tree and writes that tree as both TeX and speech for
 * a picture's caption, giving no caption when the format carries no formula or an item stays
 * unknown.
 */
#include "recognise/formula_reading.h"

#include "mathtree/speech.h"
#include "mathtree/tex_writer.h"
#include "recognise/recogniser.h"

MathNode WholeFormulaTree(const TmFormula& formula)
{
    std::vector<const TFormulaItem*> items;
    for (int i = 0; i < formula.ItemCount(); ++i)
        items.push_back(formula.GetItem(i));
    return RecogniseItems(items, formula.Fonts());
}

std::optional<PictureCaption> CaptionOf(const MathNode& tree)
{
    if (!UnknownItems(tree).empty())
        return std::nullopt;
    return PictureCaption{WriteTex(tree), SpeakMath(tree)};
}

std::optional<PictureCaption> PictureCaptionOf(const TmFormula& formula, PictureFormat format)
{
    if (!FileFormatOf(format).CarriesFormula())
        return std::nullopt;
    return CaptionOf(WholeFormulaTree(formula));
}
