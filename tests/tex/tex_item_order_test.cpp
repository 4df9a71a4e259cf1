// The order of the laid-out items, which is the order clicks search them in: a part lies above
// the item whose box holds it, so that a click on the part reaches the part.
#include "tex_layout_ink.h"

#include "formula/formula_document.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string NameOf(const TFormulaItem& item)
{
    switch (item.Kind) {
    case fkSqr: return "root";
    case fkSumma: return "sum";
    case fkInt: return "int";
    case fkOpen1: return "(";
    case fkClose1: return ")";
    case fkOpen2: return "[";
    case fkClose2: return "]";
    case fkHLine: return "-";
    case fkText: return item.Text;
    default: return "kind " + std::to_string(int{item.Kind});
    }
}

std::string OrderOf(const TFormulaFragment& fragment)
{
    std::string order;
    for (const auto& item : fragment.Items)
        order += (order.empty() ? "" : " ") + NameOf(*item);
    return order;
}

TEST(TexItemOrder, ASignComesBeforeWhatItsBoxHolds)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"\\sqrt{x}", "root x"},
        {"\\sqrt[3]{x+1}", "root 3 x + 1"},
        {"\\left(x\\right)^2", "( ) x 2"},
        {"\\binom{n}{k}", "( ) n k"},
        {"\\begin{bmatrix}a&b\\end{bmatrix}", "[ ] a b"},
        {"\\sum_{i}^{n} i", "sum n i i"},
        {"\\int_0^1 x", "int 1 0 x"},
        // a bar lies in the boxes of what it divides or marks, so it comes after them
        {"\\frac{a}{b}", "a b -"},
        {"\\bar{x}", "x -"},
        // a mark drawn so close over its letter that its box covers the letter's middle goes beneath it
        {"\\hat{x}", "^ x"},
    };
    for (const auto& [tex, order] : cases)
        EXPECT_EQ(OrderOf(LaidOut(tex)), order) << tex;
}

// Framed as a sheet frames a typed formula; the middle of each text's ink is where a user clicks it.
TEST(TexItemOrder, AClickOnTheMiddleOfATextSelectsThatText)
{
    for (const char* tex : {"\\sqrt{x}", "\\sqrt[3]{x+1}", "\\left(\\frac{a}{b}\\right)", "\\sum_{i}^{n} i",
                            "\\hat{x}+\\bar{y}", "\\begin{pmatrix}a&b\\\\c&d\\end{pmatrix}", "\\int_0^1 x"}) {
        TmFormula formula;
        formula.InsertFragment(LaidOut(tex));
        formula.EnsureFrame();
        for (int position = 0; position < formula.ItemCount(); ++position) {
            const TFormulaItem& item = *formula.GetItem(position);
            // an accent's mark lies beneath its letter, which a click on it reaches
            if (item.Kind != fkText || item.Text == "^")
                continue;
            const TRect ink = InkOf(item, formula.Fonts());
            EXPECT_EQ(formula.HitTest((ink.Left + ink.Right) / 2, (ink.Top + ink.Bottom) / 2), position)
                << tex << ": " << item.Text;
        }
    }
}

}  // namespace
