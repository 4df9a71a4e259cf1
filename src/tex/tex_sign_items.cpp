/*
 * Turns a wanted position of a sign's ink, or of any part, into the box that yields it, by trying
 * a box, measuring the part in it and correcting the box. The plain item builder sets only kind
 * and rectangle.
 */
#include "tex/tex_sign_items.h"

#include "formula/item_geometry.h"

#include <algorithm>

TRect BoxForPart(const TRect& asked, const std::function<TRect(const TRect&)>& part)
{
    const TRect want{asked.Left, asked.Top, std::max(asked.Left, asked.Right), std::max(asked.Top, asked.Bottom)};
    TRect box = want;
    for (int round = 0; round < 6; ++round) {
        const TRect got = part(box);
        if (got == want)
            break;
        // Each edge moves by its own error: if the part sits 2 inside a box wanted at 0..10, it
        // comes out at 2..8, the next box is -2..12, and the second round matches.
        const TRect next{box.Left + want.Left - got.Left, box.Top + want.Top - got.Top,
                         box.Right + want.Right - got.Right, box.Bottom + want.Bottom - got.Bottom};
        if (next.Right < next.Left || next.Bottom < next.Top)
            break;  // the part is never that small: the box stays the nearest that is not inside out
        box = next;
    }
    return box;
}

std::unique_ptr<TFormulaItem> SignItem(TFormulaKind kind, const TRect& box)
{
    auto item = std::make_unique<TFormulaItem>();
    item->Kind = kind;
    item->Rect = box;
    return item;
}

std::unique_ptr<TFormulaItem> SignItemWithInk(TFormulaKind kind, const TRect& ink)
{
    return SignItem(kind, BoxForPart(ink, [kind](const TRect& box) { return SignInkBox(kind, box); }));
}
