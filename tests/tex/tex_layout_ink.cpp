/*
 * Turns laid-out formulas into measured ink, so that tests judge the picture and not the item
 * boxes. LaidOut and LayoutMessage reduce LayoutTex's result to a fragment or an error text; Inked
 * then pairs each item of a fragment with the rectangle InkOf computes, and InkUnion and
 * InkOverlaps compare those rectangles.
 */
#include "tex_layout_ink.h"

#include "formula/item_geometry.h"
#include "formula/text_box.h"
#include "platform/qt_canvas.h"
#include "platform/text_metrics.h"
#include "tex/tex_font.h"

#include <gtest/gtest.h>

namespace {

TFont FontOf(const TFormulaItem& item, const std::vector<std::string>& fonts)
{
    // An index outside the font list makes at throw, so a wrong FontIndex stops the test at once.
    return {fonts.at(static_cast<size_t>(item.FontIndex)), item.FontSize, item.Bold, item.Italic, kColorBlack};
}

}  // namespace

TRect InkOf(const TFormulaItem& item, const std::vector<std::string>& fonts)
{
    if (item.Kind != fkText && item.Kind != fkSymbol)
        return item.Kind == fkUser ? item.Rect : SignInkBox(item.Kind, item.Rect);
    const TFont font = FontOf(item, fonts);
    const TRect ink = TextInk(font, item.Text);
    // TextInk measures from the pen's start on the baseline, so its box is shifted by that point,
    // which lies inside the item's box by the text inset.
    const int penX = item.Rect.Left + kTextInset;
    const int baseline = item.Rect.Top + kTextInset + MeasureText(font, item.Text).Ascent;
    return OffsetRect(ink, penX, baseline);
}

std::vector<InkedItem> Inked(const TFormulaFragment& fragment)
{
    // The results keep plain pointers to the fragment's items, so the fragment must outlive them.
    std::vector<InkedItem> result;
    for (const auto& item : fragment.Items) {
        InkedItem inked{item.get(), InkOf(*item, fragment.Fonts), 0, 0, 0};
        if (item->Kind == fkText || item->Kind == fkSymbol) {
            const TTextMetrics metrics = MeasureText(FontOf(*item, fragment.Fonts), item->Text);
            inked.Baseline = item->Rect.Top + kTextInset + metrics.Ascent;
            inked.PenX = item->Rect.Left + kTextInset;
            inked.Advance = metrics.Advance;
        }
        result.push_back(inked);
    }
    return result;
}

TFormulaFragment LaidOut(std::string_view tex, int points, bool display, TexLook look)
{
    auto result = LayoutTex(tex, {points, display, look});
    if (const auto* error = std::get_if<TexError>(&result)) {
        ADD_FAILURE() << tex << ": " << TexErrorMessage(*error);
        return {};
    }
    return std::move(std::get<TFormulaFragment>(result));
}

std::string LayoutMessage(std::string_view tex)
{
    const auto result = LayoutTex(tex, {12, true});
    const auto* error = std::get_if<TexError>(&result);
    return error != nullptr ? TexErrorMessage(*error) : std::string();
}

bool InkOverlaps(const TRect& a, const TRect& b) { return !IsEmptyRect(IntersectRect(a, b)); }

TRect InkUnion(const std::vector<InkedItem>& items)
{
    // An empty list gives the all-zero rectangle.
    TRect all{};
    for (const InkedItem& i : items)
        all = UnionRect(all, i.Ink);
    return all;
}
