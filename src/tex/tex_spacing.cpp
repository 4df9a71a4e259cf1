#include "tex/tex_spacing.h"

#include <cstdint>

namespace {

// 0 none, 1 thin (3 mu), 2 medium (4 mu), 3 thick (5 mu); negative: only in display and
// text style. Rows are the left atom's class, columns the right one's, in AtomClass order.
constexpr int8_t kSpacing[8][8] = {
    //  ord  op  bin  rel open close punct inner
    {0, 1, -2, -3, 0, 0, 0, -1},      // ord
    {1, 1, 0, -3, 0, 0, 0, -1},       // op
    {-2, -2, 0, 0, -2, 0, 0, -2},     // bin
    {-3, -3, 0, 0, -3, 0, 0, -3},     // rel
    {0, 0, 0, 0, 0, 0, 0, 0},         // open
    {0, 1, -2, -3, 0, 0, 0, -1},      // close
    {-1, -1, 0, -1, -1, -1, -1, -1},  // punct
    {-1, 1, -2, -3, -1, 0, -1, -1},   // inner
};

constexpr int kMuOf[4] = {0, 3, 4, 5};

bool EndsOperand(AtomClass c) { return c == AtomClass::Ord || c == AtomClass::Close || c == AtomClass::Inner; }

bool ClosesBefore(AtomClass c) { return c == AtomClass::Rel || c == AtomClass::Close || c == AtomClass::Punct; }

}  // namespace

int SpaceBetweenInMu(AtomClass left, AtomClass right, TexStyle style)
{
    const int entry = kSpacing[static_cast<int>(left)][static_cast<int>(right)];
    if (entry < 0)
        return style.IsScript() ? 0 : kMuOf[-entry];
    return kMuOf[entry];
}

std::vector<AtomClass> SpacingClasses(const std::vector<AtomClass>& classes)
{
    std::vector<AtomClass> result = classes;
    for (size_t i = 0; i < result.size(); ++i) {
        if (result[i] != AtomClass::Bin)
            continue;
        const bool operandBefore = i > 0 && EndsOperand(result[i - 1]);
        const bool operandAfter = i + 1 < result.size() && !ClosesBefore(result[i + 1]);
        if (!operandBefore || !operandAfter)
            result[i] = AtomClass::Ord;
    }
    return result;
}
