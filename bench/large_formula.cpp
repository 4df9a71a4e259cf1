/*
 * Fills a formula and a sign list with a repeatable load. Three small signs are built first and
 * appended to the list, then the items are made one by one from a single generator with a fixed
 * seed. The picks share one sequence, so adding, removing or reordering one changes the items that
 * follow and makes timings incomparable with earlier ones.
 */
#include "large_formula.h"

#include <array>
#include <memory>
#include <random>

void BuildLargeFormula(TmFormula& formula, SignList& signs)
{
    static constexpr std::array<const char*, 10> kTexts = {"x",    "y",    "a+b",       "sin", "lim",
                                                           "f(x)", "12.5", "\xF6sszeg", "n=1", "\xE1tlag \xE9rt\xE9ke"};
    static constexpr std::array<const char*, 3> kSignNames = {"Nyil", "Integral2", "Kereszt"};
    for (const char* name : kSignNames) {
        TLibItem sign;
        sign.Name = name;
        sign.Width = 40;
        sign.Height = 60;
        for (int r = 0; r < 3; ++r) {
            TLibRegion region;
            region.RegionKind = r % 2 == 0 ? rkOpen : rkClosed;
            // The points stay inside the 40 by 60 sign: x ends at 7 * 5 = 35, and y at 7 * 7 + 2 *
            // 3 = 55 in the last region.
            for (int p = 0; p < 8; ++p)
                region.Points.push_back({p * 5, (p * 7 + r * 3) % 60, pkLine});
            sign.AddRegion(region);
        }
        signs.push_back(std::move(sign));
    }
    formula.SetFormulaVersion(fv1_1);
    formula.Fonts() = {"Times New Roman", "Symbol"};
    std::mt19937 random(1250);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (int i = 0; i < kLargeFormulaItems; ++i) {
        const int roll = pick(0, 999);
        // Of the 1000 rolls, 0 and 1 give fkUser, 2 to 449 a text, 450 to 549 a symbol; the other
        // 450 pick a kind again.
        const auto kind = static_cast<TFormulaKind>(roll < 2     ? fkUser
                                                    : roll < 450 ? fkText
                                                    : roll < 550 ? fkSymbol
                                                                 : pick(fkSqr, fkInt));
        auto item = TmFormula::InitNewItem(pick(0, 4000), pick(0, 3000), kind);
        item->Rect.Right = item->Rect.Left + pick(5, 300);
        item->Rect.Bottom = item->Rect.Top + pick(5, 200);
        if (kind == fkText || kind == fkSymbol)
            item->Text = kTexts[static_cast<size_t>(pick(0, kTexts.size() - 1))];
        if (kind == fkUser) {
            // The item's own sign gets just a name, one of those put into signs above; the regions
            // stay in the list.
            item->Sign = std::make_unique<TLibItem>();
            item->Sign->Name = kSignNames[static_cast<size_t>(pick(0, kSignNames.size() - 1))];
        }
        item->FontSize = pick(8, 30);
        item->Bold = pick(0, 9) == 0;
        item->Italic = pick(0, 4) == 0;
        item->Color = pick(0, 3) == 0 ? pick(0, 0xFFFFFF) : kColorBlack;
        formula.AddItem(std::move(item));
    }
}
