// Where the rows and columns of lines, arrays and matrices put their cells, rules and tags.
#include "tex/tex_box_text.h"
#include "tex/tex_font.h"
#include "tex/tex_layout.h"

#include "formula/item_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The box of the formula's first construct: the grid of its rows.
TexBox GridOf(const std::string& tex)
{
    auto result = LayoutTexBoxes(tex, {12, true});
    if (const auto* error = std::get_if<TexError>(&result)) {
        ADD_FAILURE() << tex << ": " << TexErrorMessage(*error);
        return {};
    }
    TexBox& formula = std::get<TexBox>(result);
    if (formula.Parts.empty() || !formula.Parts.front().Box) {
        ADD_FAILURE() << tex << ": nothing laid out";
        return {};
    }
    return std::move(*formula.Parts.front().Box);
}

struct Span {
    int32_t left;
    int32_t right;
};

// The cells the grid holds (empty ones leave no box), in reading order.
std::vector<Span> Cells(const TexBox& grid)
{
    std::vector<Span> cells;
    for (const TexBox::Part& part : grid.Parts) {
        if (part.Box)
            cells.push_back({part.X, part.X + part.Box->Width});
    }
    return cells;
}

// The ink of the grid's rules of kind.
std::vector<TRect> Rules(const TexBox& grid, TFormulaKind kind)
{
    std::vector<TRect> rules;
    for (const TexBox::Part& part : grid.Parts) {
        if (part.Item && part.Item->Kind == kind)
            rules.push_back(SignInkBox(kind, part.Item->Rect));
    }
    return rules;
}

int Em(double fraction) { return TexFonts(12).Params(TexStyle(MathStyle::Display)).Of(fraction); }

TEST(TexLines, AlignsColumnsMeetAtTheirAmpersandsAndPairsStandApart)
{
    const TexBox grid = GridOf("\\begin{align} a &= b \\\\ x+y+z &= c+d & u &= v \\end{align}");
    const std::vector<Span> cells = Cells(grid);
    ASSERT_EQ(cells.size(), 6u) << TexBoxText(grid);
    EXPECT_EQ(cells[0].right, cells[2].right) << "the left column is aligned right";
    EXPECT_EQ(cells[1].left, cells[3].left) << "the right column is aligned left";
    EXPECT_EQ(cells[3].left, cells[2].right) << "nothing between the halves of a pair";
    EXPECT_GE(cells[4].left - cells[3].right, Em(2.0)) << "the pairs are a gap apart";
    EXPECT_EQ(cells[5].left, cells[4].right);
}

// gather centres its lines; multline puts the first at the left, the last at the right and
// those between in the middle; a \\ outside any environment makes gather's lines.
TEST(TexLines, GatherCentresItsLinesAndMultlineStepsThemAcross)
{
    for (const char* tex : {"\\begin{gather} a \\\\ b+c+d \\end{gather}", "a \\\\ b+c+d"}) {
        const std::vector<Span> cells = Cells(GridOf(tex));
        ASSERT_EQ(cells.size(), 2u) << tex;
        EXPECT_NEAR(cells[0].left + cells[0].right, cells[1].left + cells[1].right, 1) << tex;
    }
    const TexBox grid = GridOf("\\begin{multline} a+b+c \\\\ d \\\\ e+f \\end{multline}");
    std::vector<Span> lines;
    for (const TexBox::Part& part : grid.Parts) {
        ASSERT_TRUE(part.Box) << TexBoxText(grid);
        const TexBox::Part& inner = part.Box->Parts.front();
        lines.push_back({part.X + inner.X, part.X + inner.X + inner.Box->Width});
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].left, 0);
    EXPECT_EQ(lines[2].right, grid.Width);
    EXPECT_NEAR(lines[1].left + lines[1].right, grid.Width, 1);
}

// Tags stand in a column of their own, right-aligned at the grid's right edge, a gap past the
// widest line; a line without one has none.
TEST(TexLines, TagsStandAtTheRightEdgeOfTheirLines)
{
    const TexBox grid = GridOf("\\begin{align} a &= b \\tag{1} \\\\ c+d+e &= f \\\\ g &= h \\tag{12} \\end{align}");
    const std::vector<Span> cells = Cells(grid);
    ASSERT_EQ(cells.size(), 8u) << TexBoxText(grid);
    const Span tags[] = {cells[2], cells[7]};
    for (const Span& tag : tags) {
        EXPECT_EQ(tag.right, grid.Width) << TexBoxText(grid);
        EXPECT_GE(tag.left - cells[4].right, Em(2.0)) << TexBoxText(grid);
    }
    EXPECT_GT(tags[1].right - tags[1].left, tags[0].right - tags[0].left) << "(12) is wider than (1)";
}

// \hline runs across the whole array, \cline under its columns only, | from its top to its bottom.
TEST(TexLines, ArrayRulesSpanWhatTheyAreAskedTo)
{
    const TexBox grid =
        GridOf("\\begin{array}{|c|c|} \\hline a & b \\\\ \\hline\\hline c & d \\\\ \\cline{2-2} \\end{array}");
    const std::vector<TRect> across = Rules(grid, fkHLine);
    ASSERT_EQ(across.size(), 4u) << TexBoxText(grid);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(across[i].Left, 0) << i;
        EXPECT_EQ(across[i].Right, grid.Width) << i;
    }
    EXPECT_EQ(across[0].Top, -grid.Height) << "the first \\hline is the top edge";
    EXPECT_GT(across[2].Top, across[1].Bottom) << "\\hline\\hline: one under the other";
    const std::vector<Span> cells = Cells(grid);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_GT(across[3].Left, cells[2].right) << "\\cline{2-2} starts after the first column";
    EXPECT_LE(across[3].Left, cells[3].left);
    EXPECT_EQ(across[3].Right, grid.Width);
    EXPECT_EQ(across[3].Bottom, grid.Depth) << "below the last row";
    const std::vector<TRect> down = Rules(grid, fkVLine);
    ASSERT_EQ(down.size(), 3u);
    EXPECT_EQ(down[0].Left, 0);
    EXPECT_EQ(down[2].Right, grid.Width);
    EXPECT_LT(cells[2].right, down[1].Left);
    EXPECT_LT(down[1].Right, cells[3].left);
    for (const TRect& rule : down) {
        EXPECT_EQ(rule.Top, -grid.Height);
        EXPECT_EQ(rule.Bottom, grid.Depth);
    }
}

}  // namespace
