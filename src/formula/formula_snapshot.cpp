/*
 * Keeps a formula as text for undo, brings it back, and compares two such texts to find the area
 * to redraw. The comparison needs no formula objects: it splits each text into head, records and
 * sign blocks, sets aside the records that agree at both ends and joins the boxes of the rest. The
 * selection state is held as positions, not pointers, because a restore makes new items.
 */
#include "formula/formula_snapshot.h"

#include "formula/formula_fields.h"
#include "formula/formula_signs.h"

#include <string_view>

namespace {

// The tag, kind, box, text, font and color lines; this must equal the count that the formula text
// writer puts out for an item.
constexpr size_t kRecordLines = 6;

// The lines of a snapshot: a head, the item records, then the sign blocks.
struct Sections {
    size_t FirstRecord;
    size_t SignBlocks;
    size_t Records() const { return (SignBlocks - FirstRecord) / kRecordLines; }
};

// A snapshot's records are whole and follow each other, so they are found a record at a time.
Sections SectionsOf(const TextLines& text)
{
    size_t first = 0;
    while (first < text.size() && text[first] != "%Item")
        ++first;
    size_t blocks = first;
    while (blocks + kRecordLines <= text.size() && text[blocks] == "%Item")
        blocks += kRecordLines;
    // A head of 7 lines (5 and two fonts) with 2 records gives {7, 19}, and Records() is (19 - 7)
    // / 6 = 2.
    return {first, blocks};
}

// The bytes of lines [from, from + count), line ends included.
std::string_view LineBytes(const TextLines& text, size_t from, size_t count)
{
    if (count == 0)
        return {};
    const std::string_view last = text[from + count - 1];
    // Relies on the lines of a text lying one after another in one buffer, so that a whole range
    // compares as a single run of bytes. The range stops at the end of the last line's text.
    return {text[from].data(), static_cast<size_t>(last.data() + last.size() - text[from].data())};
}

bool SameLines(const TextLines& a, size_t aFrom, const TextLines& b, size_t bFrom, size_t count)
{
    return LineBytes(a, aFrom, count) == LineBytes(b, bFrom, count);
}

bool SameTail(const TextLines& a, size_t aFrom, const TextLines& b, size_t bFrom)
{
    // The lengths are compared first, so the count taken from a also fits b.
    return a.size() - aFrom == b.size() - bFrom && SameLines(a, aFrom, b, bFrom, a.size() - aFrom);
}

TRect RecordBox(const TextLines& text, size_t record)
{
    // The box line comes after the tag and the kind line.
    const std::string_view line = text[record + 2];
    size_t pos = 0;
    TRect box;
    box.Left = ReadIntField(line, pos);
    box.Top = ReadIntField(line, pos);
    box.Right = ReadIntField(line, pos);
    box.Bottom = ReadIntField(line, pos);
    return box;
}

TRect BoxesOf(const TextLines& text, const Sections& s, size_t fromRecord, size_t toRecord)
{
    TRect area{};
    for (size_t r = fromRecord; r < toRecord; ++r)
        area = UnionRect(area, RecordBox(text, s.FirstRecord + r * kRecordLines));
    return area;
}

}  // namespace

TFormulaSnapshot TakeSnapshot(const TmFormula& formula)
{
    TFormulaSnapshot snapshot;
    // Must come before the sign blocks, as it clears the text it writes to.
    formula.SaveToStrings(snapshot.Text);
    // the items' own drawings, whatever library is loaded now
    AppendSignBlocks(formula, {}, snapshot.Text);
    return snapshot;
}

void RestoreSnapshot(TmFormula& formula, const TFormulaSnapshot& snapshot)
{
    // Loading sets the grid from the text, so the present grid is put aside here and set again
    // afterwards.
    const int32_t gridx = formula.Gridx(), gridy = formula.Gridy();
    const bool gridVisible = formula.GridVisible();
    // A list for this call is enough, since binding copies each drawing into its item.
    SignList signs;
    // The snapshot of an empty formula has no lines; loading it just clears the formula.
    LoadFormulaText(formula, snapshot.Text, signs);
    formula.SetGridx(gridx);
    formula.SetGridy(gridy);
    formula.SetGridVisible(gridVisible);
}

std::optional<TRect> ChangedArea(const TFormulaSnapshot& a, const TFormulaSnapshot& b)
{
    const TextLines& x = a.Text;
    const TextLines& y = b.Text;
    const Sections sx = SectionsOf(x), sy = SectionsOf(y);
    if (sx.FirstRecord != sy.FirstRecord || !SameLines(x, 0, y, 0, sx.FirstRecord) ||
        !SameTail(x, sx.SignBlocks, y, sy.SignBlocks))
        return std::nullopt;
    const size_t nx = sx.Records(), ny = sy.Records();
    // Example: records A B C D against A X D give front 1 and back 1, which leaves B and C on one
    // side and X on the other.
    size_t front = 0;
    while (front < nx && front < ny &&
           SameLines(x, sx.FirstRecord + front * kRecordLines, y, sy.FirstRecord + front * kRecordLines, kRecordLines))
        ++front;
    size_t back = 0;
    // The limits keep the back run from counting a front record twice: for A A against A, front is
    // 1 and back stays 0, so the second A counts as changed.
    while (back < nx - front && back < ny - front &&
           SameLines(x, sx.FirstRecord + (nx - 1 - back) * kRecordLines, y,
                     sy.FirstRecord + (ny - 1 - back) * kRecordLines, kRecordLines))
        ++back;
    return UnionRect(BoxesOf(x, sx, front, nx - back), BoxesOf(y, sy, front, ny - back));
}

TSelectionState SelectionStateOf(const TmFormula& formula)
{
    TSelectionState state{formula.SelIndex(), -1, formula.SelectedPositions()};
    // Without a current item the loop does not run and Current stays -1.
    for (int i = 0; i < formula.ItemCount() && formula.Current(); ++i) {
        if (formula.GetItem(i) == formula.Current())
            state.Current = i;
    }
    return state;
}

void RestoreSelectionState(TmFormula& formula, const TSelectionState& state)
{
    for (const int position : formula.SelectedPositions())
        formula.SetSelected(position, false);
    for (const int position : state.Selected)
        formula.SetSelected(position, true);
    // Set after the flags, so that the stored index stands whatever the single changes did to it.
    formula.SetSelIndex(state.SelIndex);
    // An index of 0 means a group, which does not tell its current item; an index from 1 on names
    // one item by itself.
    if (state.SelIndex == 0)
        formula.MakeCurrent(state.Current);
}
