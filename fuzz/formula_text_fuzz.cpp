// Reads any bytes as a formula text with sign blocks, as an opened file is read, and writes
// it; the written text must be a formula text that reads back whole, and writing it again must
// give the same text.
#include "formula/formula_signs.h"
#include "fuzz_checks.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Snapping keeps a box's size, so a snapped box that kept it is already on the grid.
void CheckSnapping(TmFormula& formula)
{
    formula.SetSnapToGrid(true);
    for (int i = 0; i < formula.ItemCount(); ++i) {
        const TRect rect = formula.GetItem(i)->Rect;
        const TRect snapped = formula.SnapRect(rect);
        const bool sizeKept = int64_t{snapped.Right} - snapped.Left == int64_t{rect.Right} - rect.Left &&
                              int64_t{snapped.Bottom} - snapped.Top == int64_t{rect.Bottom} - rect.Top;
        Check(!sizeKept || formula.SnapRect(snapped) == snapped);
    }
}

TextLines LoadAndWrite(const TextLines& text, bool* whole = nullptr)
{
    TmFormula formula;
    SignList signs;
    LoadFormulaText(formula, text, signs, whole);
    CheckSnapping(formula);
    return FormulaTextWithSigns(formula, signs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TextLines first = LoadAndWrite(TextLines::FromBytes(std::string(reinterpret_cast<const char*>(data), size)));
    Check(TmFormula::IsFormulaText(first));
    bool whole = false;
    const TextLines second = LoadAndWrite(first, &whole);
    Check(whole && first == second);
    return 0;
}
