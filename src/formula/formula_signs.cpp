/*
 * Keeps the drawings of user signs together with the formula text that names them. Writing puts
 * the formula's lines first and the sign blocks after them; loading reads the formula, collects
 * the blocks into the sign list and then copies the drawings into the items by name. The order
 * matters: saving the formula clears the lines, and binding needs the items to be there.
 */
#include "formula/formula_signs.h"

#include "platform/text_lines_writer.h"

#include <set>
#include <string>

namespace {

// Gives lines.size() when no tag follows, which serves as the end of the last block.
size_t NextBlockTag(const TextLines& lines, size_t from)
{
    while (from < lines.size() && lines[from] != kSignBlockTag)
        ++from;
    return from;
}

}  // namespace

void AppendSignBlocks(const TmFormula& formula, const SignList& signs, TextLines& lines)
{
    TextLinesWriter out(lines);
    AppendSignBlocks(formula, signs, out);
}

void AppendSignBlocks(const TmFormula& formula, const SignList& signs, TextLinesWriter& out)
{
    std::set<std::string, std::less<>> written;
    for (int i = 0; i < formula.ItemCount(); ++i) {
        const TFormulaItem* item = formula.GetItem(i);
        if (item->Kind != fkUser || !item->Sign)
            continue;
        const TLibItem* sign = FindSign(signs, item->Sign->Name);
        // a sign pasted after its library was let go still has its drawing in the item
        if (!sign && item->Sign->GetCount() > 0)
            sign = item->Sign.get();
        // A name enters the set only once a drawing is found, so a first item without one does not
        // keep a later item from supplying the block.
        if (sign && written.insert(sign->Name).second)
            sign->AppendToStringList(out);
    }
}

void ReadSignBlocks(const TextLines& lines, SignList& signs)
{
    // A block tag on the very last line starts a sign too: an empty one, as the library reader has it.
    for (size_t begin = NextBlockTag(lines, 0); begin < lines.size();) {
        // Searching from begin + 1 steps over the block's own tag; from begin it would find that
        // tag again and the loop would stand still.
        const size_t end = NextBlockTag(lines, begin + 1);
        TLibItem sign;
        size_t index = begin;
        sign.FromStringList(lines, index, end);
        signs.push_back(std::move(sign));
        begin = end;
    }
}

void BindSigns(TmFormula& formula, const SignList& signs)
{
    for (int i = 0; i < formula.ItemCount(); ++i) {
        TFormulaItem* item = formula.GetItem(i);
        if (item->Kind != fkUser || !item->Sign)
            continue;
        if (const TLibItem* sign = FindSign(signs, item->Sign->Name))
            item->Sign->Assign(*sign);
    }
}

TextLines FormulaTextWithSigns(const TmFormula& formula, const SignList& signs)
{
    TextLines lines;
    FormulaTextWithSigns(formula, signs, lines);
    return lines;
}

void FormulaTextWithSigns(const TmFormula& formula, const SignList& signs, TextLines& lines)
{
    formula.SaveToStrings(lines);
    AppendSignBlocks(formula, signs, lines);
}

void WriteFormulaTextWithSigns(const TmFormula& formula, const SignList& signs, TextLinesWriter& out)
{
    formula.WriteText(out);
    AppendSignBlocks(formula, signs, out);
}

int LoadFormulaText(TmFormula& formula, const TextLines& lines, SignList& signs, bool* whole)
{
    // A result of -1 does not stop the steps below: the items read before the failure still get
    // their signs.
    const int result = formula.LoadFromStrings(lines, whole);
    // The blocks go behind the signs already in the list, so on equal names the drawing already
    // loaded wins over the one in the text.
    ReadSignBlocks(lines, signs);
    BindSigns(formula, signs);
    return result;
}
