/*
 * Lays out TeX formulas and checks the geometry of the result in pixels: fractions, scripts,
 * roots, limits, delimiters, spacing, and what happens with empty or oversized input. Most tests
 * call LaidOut, keep the fragment in a variable because the measured items point into it, pass it
 * to Inked and compare ink rectangles, baselines or pen positions. InkHeightOf takes the longer
 * way through a formula document and a PNG, and counts the rows that are dark. Positions grow
 * downwards, so a smaller Top or Baseline is higher on the page. Tolerances of a pixel or so
 * absorb rounding to whole pixels.
 */
#include "tex_layout_ink.h"

#include "formula/formula_document.h"
#include "formula/item_geometry.h"
#include "formula/picture_export.h"
#include "tex/tex_font.h"

#include <gtest/gtest.h>
#include <QImage>

#include <algorithm>
#include <fstream>
#include <iostream>

namespace {

std::vector<InkedItem> OfKind(const std::vector<InkedItem>& items, TFormulaKind kind)
{
    // The copies keep the order of the items and still point at the same fragment items, so
    // callers may take front and back as first and last, or compare Item pointers for identity.
    std::vector<InkedItem> result;
    std::copy_if(items.begin(), items.end(), std::back_inserter(result),
                 [kind](const InkedItem& i) { return i.Item->Kind == kind; });
    return result;
}

// The integer division drops half a pixel, so two centres that agree exactly can still differ by
// one; callers compare with a tolerance of 1.
int CentreX(const TRect& r) { return (r.Left + r.Right) / 2; }

TEST(TexLayout, FractionPartsAreCentredUnderABarATenthOfAnEmPastTheWiderPartEachSide)
{
    // At 12 pt an em is 16 px, so a tenth of it is 1.6 px, held here as a whole number of pixels.
    const int overhang = TexFonts(12).Params(TexStyle(MathStyle::Display)).Of(0.1);
    for (const char* tex :
         {"\\frac{a}{b}", "\\frac{x+1}{2}", "\\frac{1}{x^2+y^2}", "\\tfrac{1}{2}", "\\frac{\\alpha}{\\beta\\gamma}"}) {
        const TFormulaFragment itemsFragment = LaidOut(tex);
        const auto items = Inked(itemsFragment);
        const auto bars = OfKind(items, fkHLine);
        ASSERT_EQ(bars.size(), 1u) << tex;
        const TRect bar = bars[0].Ink;
        std::vector<InkedItem> above;
        std::vector<InkedItem> below;
        for (const InkedItem& i : items) {
            if (i.Item->Kind == fkHLine)
                continue;
            // Ink that touches the bar's top edge fails here, yet the next statement still sorts
            // it to one side, so the centring checks below run on the whole numerator and
            // denominator.
            EXPECT_TRUE(i.Ink.Bottom < bar.Top || i.Ink.Top > bar.Top) << tex << ": " << i.Item->Text << " on the bar";
            (i.Ink.Bottom <= bar.Top ? above : below).push_back(i);
        }
        const TRect num = InkUnion(above);
        const TRect den = InkUnion(below);
        EXPECT_NEAR(CentreX(num), CentreX(bar), 1) << tex;
        EXPECT_NEAR(CentreX(den), CentreX(bar), 1) << tex;
        const int wider = std::max(num.Right - num.Left, den.Right - den.Left);
        // The bar may be one pixel short of the wider part plus both overhangs, or three pixels
        // long. With a part 10 px wide and an overhang of 2 px, widths from 13 to 17 px pass.
        EXPECT_GE(bar.Right - bar.Left, wider + 2 * overhang - 1) << tex;
        EXPECT_LE(bar.Right - bar.Left, wider + 2 * overhang + 3) << tex;
    }
}

// The axis is the middle of the signs both looks draw: a fraction's bar lies across the middle
// of a plus and a minus beside it.
TEST(TexLayout, AFractionsBarLiesOnTheMiddleOfThePlusAndMinusBesideIt)
{
    for (const TexLook look : {TexLook::Times, TexLook::ComputerModern}) {
        for (const char* tex : {"x+\\frac{a}{b}", "x-\\frac{a}{b}"}) {
            // The larger size of 24 pt makes the em 32 px, so a bar off the axis shows as more
            // than rounding.
            const TFormulaFragment fragment = LaidOut(tex, 24, true, look);
            const auto items = Inked(fragment);
            const auto bars = OfKind(items, fkHLine);
            ASSERT_EQ(bars.size(), 1u) << tex;
            // The x is item 0 and the sign item 1, because the space around an operation keeps the
            // sign a text of its own.
            const TRect sign = items[1].Ink;
            // Top plus Bottom is twice the middle, which avoids the rounding of a halving; a
            // difference of 2 here is one pixel of height.
            EXPECT_NEAR(sign.Top + sign.Bottom, bars[0].Ink.Top + bars[0].Ink.Bottom, 2) << tex;
        }
    }
}

// A display fraction keeps its parts three rule thicknesses off the bar, a smaller one one rule
// thickness: parts that reach down or up (a nested fraction, an index, a root) set the distance.
TEST(TexLayout, AFractionsPartsKeepTheirClearanceFromTheBar)
{
    struct Case {
        const char* Tex;
        // The clearance asked for, counted in thicknesses of the formula's own bar.
        int Rules;
    };
    for (const Case& c : {Case{"\\frac{\\frac{a}{b}}{\\frac{c}{d}}", 3}, Case{"\\dfrac{1}{1+\\dfrac{1}{x}}", 3},
                          Case{"\\frac{\\rho}{\\varepsilon_0}", 3}, Case{"\\frac{m_1m_2}{r^2}", 3},
                          Case{"\\frac{1}{\\sigma\\sqrt{2\\pi}}", 3}, Case{"\\tfrac{\\rho}{\\varepsilon_0}", 1},
                          Case{"\\tfrac{m_1m_2}{r^2}", 1}}) {
        const TFormulaFragment fragment = LaidOut(c.Tex);
        const auto items = Inked(fragment);
        const auto bars = OfKind(items, fkHLine);
        ASSERT_FALSE(bars.empty()) << c.Tex;
        // Nested fractions have bars of their own, and the outermost is the widest since it spans
        // the others. Its Item pointer identifies it in the loop below.
        const InkedItem& outer = *std::max_element(
            bars.begin(), bars.end(),
            [](const InkedItem& a, const InkedItem& b) { return a.Ink.Right - a.Ink.Left < b.Ink.Right - b.Ink.Left; });
        const TRect bar = outer.Ink;
        // With a bar 1 px thick, a display fraction needs 3 px on either side and a text-style one
        // 1 px.
        const int clearance = c.Rules * (bar.Bottom - bar.Top);
        for (const InkedItem& i : items) {
            // Only ink that shares some horizontal extent with the bar counts; an item that just
            // meets one of its ends lies beside it. Inner bars and root signs are checked like
            // letters.
            if (i.Item == outer.Item || i.Ink.Right <= bar.Left || i.Ink.Left >= bar.Right)
                continue;
            // Ink that crosses the bar falls to the second branch, where its distance is negative
            // and the check fails.
            if (i.Ink.Bottom <= bar.Top)
                EXPECT_GE(bar.Top - i.Ink.Bottom, clearance) << c.Tex << ": " << i.Item->Text << " over the bar";
            else
                EXPECT_GE(i.Ink.Top - bar.Bottom, clearance) << c.Tex << ": " << i.Item->Text << " under the bar";
        }
    }
}

TEST(TexLayout, SuperscriptsRiseAndSubscriptsDropInTheSmallerSize)
{
    struct Case {
        const char* Tex;
        bool Sup;
        bool Sub;
    };
    for (const Case& c : {Case{"x^2", true, false}, Case{"x_i", false, true}, Case{"x_i^2", true, true},
                          Case{"e^{-x}", true, false}, Case{"a_{ij}", false, true}, Case{"\\alpha^2_k", true, true}}) {
        const TFormulaFragment itemsFragment = LaidOut(c.Tex);
        const auto items = Inked(itemsFragment);
        ASSERT_GE(items.size(), 2u) << c.Tex;
        // The base is laid out first, so every later text or symbol item in these formulas belongs
        // to a script.
        const InkedItem& base = items[0];
        EXPECT_EQ(base.Item->FontSize, 12) << c.Tex;
        bool sawSup = false;
        bool sawSub = false;
        for (size_t k = 1; k < items.size(); ++k) {
            if (items[k].Item->Kind != fkText && items[k].Item->Kind != fkSymbol)
                continue;
            // Scripts of a 12 pt formula are set in 8 pt, both above and below.
            EXPECT_EQ(items[k].Item->FontSize, 8) << c.Tex;
            // The next statement counts whatever is not higher than the base as a subscript, so an
            // equal baseline has to be caught here.
            EXPECT_NE(items[k].Baseline, base.Baseline) << c.Tex;
            (items[k].Baseline < base.Baseline ? sawSup : sawSub) = true;
            // Each script must start at least one pixel right of where the base's ink starts; a
            // subscript may still tuck under a slanted letter's right side.
            EXPECT_GE(items[k].Ink.Left, base.Ink.Left + 1) << c.Tex;
        }
        // Both flags are compared with the expected ones, so a script that is missing fails as
        // surely as one on the wrong side.
        EXPECT_EQ(sawSup, c.Sup) << c.Tex;
        EXPECT_EQ(sawSub, c.Sub) << c.Tex;
    }
}

TEST(TexLayout, APrimeKeepsTheSizeAndBaselineOfWhatItFollows)
{
    const TFormulaFragment fragment = LaidOut("f''");
    const auto items = Inked(fragment);
    // The two primes form one item beside the f, not one item each.
    ASSERT_EQ(items.size(), 2u);
    // An ordinary superscript would be 8 pt on a raised baseline, as the previous test shows; the
    // prime glyph is already drawn high, so it needs neither.
    EXPECT_EQ(items[1].Item->FontSize, 12);
    EXPECT_EQ(items[1].Baseline, items[0].Baseline);
    EXPECT_GE(items[1].Ink.Left, items[0].Ink.Right);
}

TEST(TexLayout, TheRadicandLiesInsideTheRootsOpening)
{
    for (const char* tex :
         {"\\sqrt{x}", "\\sqrt{b^2-4ac}", "\\sqrt{\\frac{a}{b}}", "\\sqrt[3]{x+1}", "\\sqrt{\\sqrt{2}}"}) {
        const TFormulaFragment fragment = LaidOut(tex);
        const auto items = Inked(fragment);
        auto roots = OfKind(items, fkSqr);
        ASSERT_FALSE(roots.empty()) << tex;
        // In a nested root the outer sign starts farthest left, so after sorting roots[0] is the
        // one whose opening must hold everything else, the inner root included.
        std::sort(roots.begin(), roots.end(),
                  [](const InkedItem& a, const InkedItem& b) { return a.Ink.Left < b.Ink.Left; });
        // The opening is derived from the item's whole box, not from its ink.
        const TRect opening = RootGeometryFor(roots[0].Item->Rect).Opening;
        const bool indexed = std::string_view(tex).starts_with("\\sqrt[");
        const size_t index = 1;  // the root comes first, beneath its index and radicand
        for (size_t k = 0; k < items.size(); ++k) {
            if (items[k].Item == roots[0].Item || (indexed && k == index))
                continue;
            const TRect& ink = items[k].Ink;
            // The intersection equals the ink only when the ink lies wholly inside the opening, so
            // this one comparison covers all four sides.
            EXPECT_EQ(IntersectRect(ink, opening), ink) << tex << ": item " << k;
            // Lying inside is not enough at the top: at least one pixel must stay free under the
            // bar.
            EXPECT_GE(ink.Top, opening.Top + 1) << tex << ": no clearance under the bar";
        }
        if (indexed) {  // the index stays left of the bar, above the check
            EXPECT_LE(items[index].Ink.Right, RootGeometryFor(roots[0].Item->Rect).Bar.Left) << tex;
        }
    }
}

TEST(TexLayout, LimitsAreCentredOverAndUnderTheirOperatorInDisplayStyle)
{
    for (const char* tex : {"\\sum_{i=1}^{n}", "\\prod_{k=0}^{m}", "\\lim_{x\\to 0}", "\\bigcup_{i}^{\\infty}"}) {
        const TFormulaFragment itemsFragment = LaidOut(tex);
        const auto items = Inked(itemsFragment);
        const auto op = std::max_element(items.begin(), items.end(), [](const InkedItem& a, const InkedItem& b) {
            return a.Ink.Bottom - a.Ink.Top < b.Ink.Bottom - b.Ink.Top || (a.Item->FontSize < b.Item->FontSize);
        });
        std::vector<InkedItem> above;
        std::vector<InkedItem> below;
        for (const InkedItem& i : items) {
            if (i.Item == op->Item)
                continue;
            // An item that reaches into the operator's height is reported here and then sorted as
            // a lower limit.
            EXPECT_FALSE(InkOverlaps(i.Ink, op->Ink)) << tex;
            (i.Ink.Bottom <= op->Ink.Top ? above : below).push_back(i);
        }
        // Each group is centred as a whole, since a limit such as i=1 consists of several items
        // whose single centres lie off the operator's.
        EXPECT_NEAR(CentreX(InkUnion(below)), CentreX(op->Ink), 1) << tex;
        // The \lim case has a lower limit only, so the upper group may be empty.
        if (!above.empty()) {
            EXPECT_NEAR(CentreX(InkUnion(above)), CentreX(op->Ink), 1) << tex;
        }
    }
    // Text style puts them beside the operator.
    const TFormulaFragment inline_Fragment = LaidOut("\\sum_{i=1}^{n}", 12, false);
    const auto inline_ = Inked(inline_Fragment);
    // The last item belongs to a limit; in display style it would overlap the sign's width, while
    // here it starts beyond the sign's right edge.
    EXPECT_GT(inline_.back().Ink.Left, OfKind(inline_, fkSumma)[0].Ink.Right) << "text style";
}

// The rows of a picture at 4 times 12 pt that hold ink, as a user sees the formula drawn.
int InkHeightOf(const char* tex)
{
    // The formula goes through the document and the picture export, so the measured height
    // includes what the drawing does and not only what the layout computed.
    TmFormula formula;
    formula.InsertFragment(LaidOut(tex));
    formula.DeselectAll();
    formula.EnsureFrame();
    std::error_code error;
    const auto png = EncodeFramePicture(formula, {PictureFormat::Png, -1, nullptr, 4, false}, error);
    EXPECT_TRUE(png) << tex << ": " << error.message();
    // A failed export leaves a null image of height 0, so the loops below do not run and the
    // reported failure is not followed by reading bad data.
    const QImage picture = png ? QImage::fromData(QByteArray::fromStdString(*png)) : QImage();
    int first = -1;
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Gray runs from 0 for black to 255 for white, so the threshold leaves out the faint
            // edge pixels of smoothed glyphs.
            if (qGray(picture.pixel(x, y)) < 180) {
                first = first < 0 ? y : first;
                last = y;
                // One dark pixel is enough for a row, so the rest of it need not be read.
                break;
            }
        }
    }
    // Both end rows count: ink from row 10 to row 19 is 10 rows high. A picture without ink gives
    // -1 - -1 + 1 = 1, so the ratios computed from this never divide by zero.
    return last - first + 1;
}

// The heights TeX's rules give (MathJax's figures beside them), as ratios of ink heights.
TEST(TexLayout, TeXsShapesKeepTheirProportions)
{
    struct Case {
        const char* Tex;
        const char* Beside;
        // Both bounds are inclusive. A pair of 1.0 and 1.0, as for the doubled brackets, demands
        // exactly the same number of rows: an outer pair must not grow over an inner one.
        double Low;
        double High;
    };
    for (const Case& c : {
             Case{"\\hat a", "a", 1.3, 1.8},                                   // MathJax 1.59
             Case{"\\hat{A}_i", "A_i", 1.0, 1.5},                              // scripts by the letter
             Case{"f'_i", "f_i", 1.0, 1.3},                                    // MathJax 1.17
             Case{"\\left(\\frac{a}{b}\\right)", "\\frac{a}{b}", 0.95, 1.12},  // MathJax 1.02
             Case{"\\left(\\left(\\frac{a}{b}\\right)\\right)", "\\left(\\frac{a}{b}\\right)", 1.0, 1.0},
             Case{"\\sqrt{x}", "x", 2.0, 2.6},  // MathJax 2.2
         }) {
        // The cast keeps the division from being done in integers, where 1.59 would become 1.
        const double ratio = double(InkHeightOf(c.Tex)) / InkHeightOf(c.Beside);
        EXPECT_GE(ratio, c.Low) << c.Tex << " beside " << c.Beside;
        EXPECT_LE(ratio, c.High) << c.Tex << " beside " << c.Beside;
    }
}

// A root is as wide as TeX's: its smallest surd (0.833 em) before the radicand, however narrow
// the radicand; the radicand ends just before the closing tick.
TEST(TexLayout, ARootIsAsWideAsTeXsSurdAndItsRadicand)
{
    // At 12 pt this is 0.833 of 16 px, about 13 px.
    const int surd = TexFonts(12).Params(TexStyle(MathStyle::Display)).Of(0.833);
    for (const char* tex : {"\\sqrt{2}", "\\sqrt{x}", "\\sqrt{i}", "\\sqrt{b^2-4ac}"}) {
        const TFormulaFragment fragment = LaidOut(tex);
        const auto items = Inked(fragment);
        const auto root = OfKind(items, fkSqr);
        ASSERT_EQ(root.size(), 1u) << tex;
        std::vector<InkedItem> radicand;
        std::copy_if(items.begin(), items.end(), std::back_inserter(radicand),
                     [](const InkedItem& i) { return i.Item->Kind != fkSqr; });
        const TRect body = InkUnion(radicand);
        const int wide = root[0].Ink.Right - root[0].Ink.Left;
        // The width may miss surd plus radicand by one pixel below and six above. With a surd of
        // 13 px and a radicand 8 px wide, 20 to 27 px pass.
        EXPECT_GE(wide, surd + body.Right - body.Left - 1) << tex;
        EXPECT_LE(wide, surd + body.Right - body.Left + 6) << tex;
        // The extra width allowed above must not all collect at the right: at most 4 px may lie
        // between the radicand and the end of the sign.
        EXPECT_LE(root[0].Ink.Right - body.Right, 4) << tex << ": a gap before the tick";
    }
}

TEST(TexLayout, TheRootReachesBelowTheBaseline)
{
    const TFormulaFragment fragment = LaidOut("\\sqrt{x}");
    const auto items = Inked(fragment);
    const auto root = OfKind(items, fkSqr);
    const auto x = std::find_if(items.begin(), items.end(), [](const InkedItem& i) { return i.Item->Kind == fkText; });
    ASSERT_FALSE(root.empty());
    // The search returns the end iterator when no text item exists, so this must stop the test
    // before x is read.
    ASSERT_NE(x, items.end());
    // More than one pixel below the baseline is asked for, so that rounding alone cannot satisfy
    // the check.
    EXPECT_GT(root[0].Ink.Bottom, x->Baseline + 1);
}

// A round bracket in a script keeps its curve: its ink never narrows to a bar.
TEST(TexLayout, BracketsInScriptsKeepTheirShape)
{
    for (const char* tex : {"x^{\\left(a\\right)}", "x^{y^{\\left(a\\right)}}", "x_{\\left[a\\right]}"}) {
        const TFormulaFragment fragment = LaidOut(tex);
        const auto items = Inked(fragment);
        // Each formula holds one kind of pair, round or square, so the lists of the other two
        // kinds are empty and add no checks.
        for (const TFormulaKind kind : {fkOpen1, fkClose1, fkOpen2, fkClose2}) {
            for (const InkedItem& bracket : OfKind(items, kind))
                EXPECT_GE(bracket.Ink.Right - bracket.Ink.Left, 4) << tex;
        }
    }
}

// A tall curly brace widens as TeX's extension font's do: a fifth of its height, 0.48 em at
// 2.4 em, never narrower than 0.35 em.
TEST(TexLayout, TallBracesAreAFifthAsWideAsTheyAreHigh)
{
    // The least width is 0.35 of 16 px, 5.6 px before it becomes a whole number.
    const int least = TexFonts(12).Params(TexStyle(MathStyle::Display)).Of(0.35);
    for (const char* tex : {"\\left\\{x\\right\\}", "\\left\\{\\frac{1}{2}\\right\\}",
                            "\\left\\{\\begin{matrix}a\\\\b\\\\c\\end{matrix}\\right\\}"}) {
        const TFormulaFragment fragment = LaidOut(tex);
        const auto items = Inked(fragment);
        for (const TFormulaKind kind : {fkOpen3, fkClose3}) {
            for (const InkedItem& brace : OfKind(items, kind)) {
                const int wide = brace.Ink.Right - brace.Ink.Left;
                // A brace 40 px high should be 40 / 5 = 8 px wide, so 7 to 9 px pass. At 20 px the
                // fifth is only 4 px, and the least width takes over.
                EXPECT_GE(wide, std::max(least, (brace.Ink.Bottom - brace.Ink.Top) / 5) - 1) << tex;
                EXPECT_LE(wide, std::max(least, (brace.Ink.Bottom - brace.Ink.Top) / 5) + 1) << tex;
            }
        }
    }
}

// By TeX's rule a delimiter covers nine tenths of what it encloses, or all of it but 5 pt.
TEST(TexLayout, DelimitersAreNearlyAsTallAsWhatTheyEnclose)
{
    struct Case {
        const char* Tex;
        // For the vertical bars both kinds are the same, which is why the test takes the first
        // item of Open and the last of Close.
        TFormulaKind Open;
        TFormulaKind Close;
    };
    for (const Case& c :
         {Case{"\\left(\\frac{a}{b}\\right)", fkOpen1, fkClose1}, Case{"\\left[x^2\\right]", fkOpen2, fkClose2},
          Case{"\\left\\{\\frac{1}{2}\\right\\}", fkOpen3, fkClose3},
          Case{"\\left|\\frac{x}{y}\\right|", fkVLine, fkVLine},
          Case{"\\begin{pmatrix}a&b\\\\c&d\\end{pmatrix}", fkOpen1, fkClose1},
          Case{"\\left(\\sum_{i=1}^n i\\right)", fkOpen1, fkClose1}}) {
        const TFormulaFragment fragment = LaidOut(c.Tex);
        const auto items = Inked(fragment);
        const TRect open = OfKind(items, c.Open).front().Ink;
        const TRect close = OfKind(items, c.Close).back().Ink;
        std::vector<InkedItem> content;
        for (const InkedItem& i : items) {
            // Content is whatever lies wholly between the two delimiters, so ink that runs into
            // one of them is left out of the measured body.
            if (i.Ink.Left >= open.Right && i.Ink.Right <= close.Left)
                content.push_back(i);
        }
        ASSERT_FALSE(content.empty()) << c.Tex;
        const TRect body = InkUnion(content);
        // A body 40 px high allows 40 / 20 + 1 = 3 px at each end; the added pixel keeps some room
        // for bodies under 20 px, where the division gives 0.
        const int32_t short_ = (body.Bottom - body.Top) / 20 + 1;  // a twentieth at either end
        for (const TRect& delimiter : {open, close}) {
            // The checks bound the delimiter from one side only: it may reach past the body by any
            // amount, but may fall short by no more than this.
            EXPECT_LE(delimiter.Top, body.Top + short_) << c.Tex;
            EXPECT_GE(delimiter.Bottom, body.Bottom - short_) << c.Tex;
        }
    }
}

TEST(TexLayout, ItemsKeepTheirOrderAndNoTwoShareInk)
{
    for (const char* tex :
         {"a+b=c", "x^2+y^2=z^2", "f(x)=3x^2-2x+1", "\\alpha+\\beta=\\gamma", "\\frac{a}{b}+c", "\\sin x\\cdot\\cos y",
          "\\left(a+b\\right)^2", "\\int_0^1 x\\,dx", "\\vec{v}+\\hat{x}+\\bar{y}", "x_1+\\cdots+x_n",
          "\\text{ha } x>0", "\\lfloor x\\rfloor+\\lceil y\\rceil"}) {
        const TFormulaFragment itemsFragment = LaidOut(tex);
        const auto items = Inked(itemsFragment);
        for (size_t i = 0; i < items.size(); ++i) {
            // Starting at i + 1 compares each pair once and never an item with itself.
            for (size_t k = i + 1; k < items.size(); ++k)
                EXPECT_FALSE(InkOverlaps(items[i].Ink, items[k].Ink)) << tex << ": items " << i << " and " << k;
        }
        for (size_t i = 1; i < items.size(); ++i) {
            // Advances say something only about neighbours on one line of writing, so signs,
            // scripts and the parts of a fraction are passed over.
            if (items[i].Item->Kind == fkText && items[i - 1].Item->Kind == fkText &&
                items[i].Baseline == items[i - 1].Baseline) {
                // Pen positions are compared as well as ink because a glyph's advance includes the
                // blank at its sides: texts could be set too close without their ink touching.
                EXPECT_GE(items[i].PenX, items[i - 1].PenX + items[i - 1].Advance) << tex << ": item " << i;
            }
        }
    }
}

TEST(TexLayout, CharactersWithoutSpaceBetweenThemAreOneText)
{
    const TFormulaFragment fragment = LaidOut("abc+123=x_1y");
    std::vector<std::string> texts;
    for (const auto& item : fragment.Items)
        texts.push_back(item->Text);
    // The operation and relation signs stand apart because of the space around them. The subscript
    // 1 has its own size and baseline, so it ends the text x, and y starts a new one.
    EXPECT_EQ(texts, (std::vector<std::string>{"abc", "+", "123", "=", "x", "1", "y"}));
}

TEST(TexLayout, SpacesFollowTheClassesOfTheNeighbours)
{
    // The gap after the first text, in pixels, at 18 pt where a mu is 4/3 px.
    const auto gapAfterFirst = [](const char* tex) {
        const TFormulaFragment itemsFragment = LaidOut(tex, 18);
        const auto items = Inked(itemsFragment);
        // The distance runs from where the first text's advance ends to the next pen position, so
        // the glyphs' own side blanks do not count.
        return items[1].PenX - (items[0].PenX + items[0].Advance);
    };
    // An em at 18 pt is 24 px and a mu is an eighteenth of it: 4 mu are 5.33 px, rounded to 5, and
    // the 5 mu of the next case are 6.67 px, rounded to 7.
    EXPECT_EQ(gapAfterFirst("a+b"), 5);  // medium: 4 mu
    EXPECT_EQ(gapAfterFirst("a=b"), 7);  // thick: 5 mu
    EXPECT_EQ(gapAfterFirst("a,b"), 0);  // punctuation: after, not before
    EXPECT_EQ(gapAfterFirst("-a"), 0);   // a leading minus is a sign, not an operation
    EXPECT_EQ(gapAfterFirst("a\\quad b"), 24);
    const TFormulaFragment scriptFragment = LaidOut("x^{a+b}", 18);
    const auto script = Inked(scriptFragment);
    // The items are x, a, + and b, so indices 1 and 2 are the a and the plus; at full size the
    // same pair stands 5 px apart.
    EXPECT_EQ(script[2].PenX, script[1].PenX + script[1].Advance) << "no space in scripts";
}

// The signs the editor's library draws too are TeX's glyphs, at TeX's width less the glyphs'
// bearings (0.056 em each side), between their neighbours: the long arrow is a minus joined to an
// arrow, 1.611 em.
TEST(TexLayout, SignsTheFontsLackAreTeXsGlyphsAtTeXsWidth)
{
    struct Case {
        const char* tex;
        // The expected ink in em, the glyph's width less both bearings: for the long arrow 1.611 -
        // 2 * 0.056 = 1.499.
        double inkEm;
    };
    constexpr int kPoints = 24;
    // 24 pt at 96 pixels to the inch is 32 px, so the tolerance of 0.06 em below is just under 2
    // px.
    constexpr double kEm = kPoints * 96.0 / 72.0;
    for (const Case c : {Case{"x\\mapsto y", 0.89}, Case{"x\\mp y", 0.67}, Case{"x\\longrightarrow y", 1.5}}) {
        const TFormulaFragment fragment = LaidOut(c.tex, kPoints);
        const auto items = Inked(fragment);
        ASSERT_GE(items.size(), 3u) << c.tex;
        // A sign may be built from several items, so everything between the first letter and the
        // last is taken as the sign. The check for three items before this guarantees at least one
        // part.
        const std::vector<InkedItem> sign(items.begin() + 1, items.end() - 1);
        for (const InkedItem& part : sign)
            EXPECT_EQ(fragment.Fonts.at(static_cast<size_t>(part.Item->FontIndex)), "cmsy10") << c.tex;
        const TRect ink = InkUnion(sign);
        EXPECT_NEAR((ink.Right - ink.Left) / kEm, c.inkEm, 0.06) << c.tex;
        EXPECT_GT(ink.Left, items.front().Ink.Right) << c.tex;
        EXPECT_LT(ink.Right, items.back().Ink.Left) << c.tex;
    }
}

TEST(TexLayout, TheFragmentStartsAtTheOriginWithItsFonts)
{
    const TFormulaFragment fragment = LaidOut("\\alpha x");
    // The comparison includes the order, which matters because each item's FontIndex counts in
    // this list.
    EXPECT_EQ(fragment.Fonts, (std::vector<std::string>{"Times New Roman", "Symbol"}));
    // Starting from the largest value means a fragment without items would fail the checks for 0
    // instead of passing them.
    int left = INT32_MAX;
    int top = INT32_MAX;
    for (const auto& item : fragment.Items) {
        left = std::min(left, item->Rect.Left);
        top = std::min(top, item->Rect.Top);
        EXPECT_NE(item->Kind, fkBound);
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    // An empty formula is no error: it lays out to a fragment without items.
    EXPECT_TRUE(LaidOut("").Items.empty());
}

// An empty argument is something a user types on the way, and a negative space is narrower than
// nothing: neither gives an item turned inside out.
TEST(TexLayout, EmptyAndNegativeArgumentsGiveNoInvertedItems)
{
    for (const char* tex : {"\\bar{}",
                            "\\bar{}x",
                            "\\overline{}",
                            "\\hat{}",
                            "\\vec{}",
                            "\\frac{}{}",
                            "\\sqrt{}",
                            "\\sqrt[]{}",
                            "x^{}_{}",
                            "\\sum_{}^{}",
                            "\\left(\\right)",
                            "\\begin{pmatrix}\\end{pmatrix}",
                            "\\bar\\!",
                            "\\overline{\\!\\!}",
                            "\\hat\\!",
                            "\\frac{\\!}{\\!}",
                            "\\sqrt{\\!}",
                            "\\sqrt[\\!]{\\!}",
                            "x^\\!_\\!",
                            "\\sum_\\!^\\!",
                            "\\left(\\!\\right)",
                            "\\begin{pmatrix}\\!&\\!\\\\\\!\\end{pmatrix}"}) {
        // The range keeps the whole temporary fragment alive for the loop, as Items is a member of
        // it. LaidOut also reports a failure if any of these formulas is refused.
        for (const auto& item : LaidOut(tex).Items) {
            // Equal edges are allowed, since a part without extent is fine; only a right edge left
            // of the left one, or a bottom above its top, is wrong.
            EXPECT_LE(item->Rect.Left, item->Rect.Right) << tex << ": kind " << int{item->Kind};
            EXPECT_LE(item->Rect.Top, item->Rect.Bottom) << tex << ": kind " << int{item->Kind};
        }
    }
}

// An empty pair of delimiters is one atom but two items, and a group holds its items once however
// deeply it nests: the limit is on the items.
TEST(TexLayout, ResultsPastTheItemLimitStop)
{
    // Each pair adds two items and 13 characters, which fixes the columns in the messages below.
    const auto pairs = [](int count) {
        std::string tex;
        for (int i = 0; i < count; ++i)
            tex += "\\left(\\right)";
        return tex;
    };
    // Exactly 10000 items still lay out; the limit is passed only by the pair after them.
    EXPECT_EQ(LayoutMessage(pairs(kTexMaxItems / 2)), "");
    // If each brace level counted its content again, this formula would pass the limit although
    // its item count is unchanged.
    EXPECT_EQ(LayoutMessage("{{{" + pairs(kTexMaxItems / 2) + "}}}"), "");
    // The 5000 allowed pairs take 5000 * 13 = 65000 characters, so the pair that goes too far
    // starts in column 65001. In the next case the three characters of x^{ move it to 65004.
    EXPECT_EQ(LayoutMessage(pairs(kTexMaxItems / 2 + 1)), "1:65001: more than 10000 items");
    EXPECT_EQ(LayoutMessage("x^{" + pairs(kTexMaxItems / 2 + 1) + "}"), "1:65004: more than 10000 items");
}

// The project's formulas to try: each lays out or fails with a positioned message.
TEST(TexLayout, EveryExampleLaysOutOrFailsWithAMessage)
{
    std::ifstream file(FIXTURES_DIR "/tex_examples.txt");
    ASSERT_TRUE(file);
    int laidOut = 0;
    int refused = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::string message = LayoutMessage(line);
        if (!message.empty()) {
            EXPECT_TRUE(message.starts_with("1:")) << line << ": " << message;
            std::cout << "refused " << line << "  -> " << message << "\n";
        }
        (message.empty() ? laidOut : refused) += 1;
    }
    // The counts are only printed, not checked, so formulas can be added to the fixture without
    // changing this test.
    std::cout << laidOut << " laid out, " << refused << " refused\n";
}

}  // namespace
