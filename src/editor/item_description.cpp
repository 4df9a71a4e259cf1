/*
 * Finds the words for one formula item, trying the most specific source first. ItemDescription
 * takes the drawn text or the user sign's name where there is one, and otherwise falls back to
 * KindName, which turns the kind into a language text.
 */
#include "editor/item_description.h"

#include "platform/qt_canvas.h"
#include "signs/lib_item.h"
#include "support/lang_texts.h"
#include "support/model_text.h"

namespace {

QString KindName(TFormulaKind kind)
{
    switch (kind) {
    case fkSqr: return LangText("2751", "gyökjel");
    case fkSumma: return LangText("2752", "szummajel");
    case fkOpen1: return LangText("2753", "nyitó kerek zárójel");
    case fkClose1: return LangText("2754", "záró kerek zárójel");
    case fkOpen2: return LangText("2755", "nyitó szögletes zárójel");
    case fkClose2: return LangText("2756", "záró szögletes zárójel");
    case fkOpen3: return LangText("2757", "nyitó kapcsos zárójel");
    case fkClose3: return LangText("2758", "záró kapcsos zárójel");
    case fkHLine: return LangText("2759", "vízszintes vonal");
    case fkVLine: return LangText("2760", "függőleges vonal");
    case fkInt: return LangText("2761", "integráljel");
    case fkUser: return LangText("2762", "saját jel");
    case fkText: return LangText("2764", "szöveg");
    case fkSymbol: return LangText("2765", "görög szöveg");
    case fkBound: return LangText("2766", "határoló keret");
    // A kind without a case leaves the switch and is named by its number: 99 would read
    // "ismeretlen elem (#99)" in the built-in text.
    default: break;
    }
    // a kind a file may hold that no tool makes
    return LangText("2767", "ismeretlen elem (#%d)").replace("%d", QString::number(kind));
}

}  // namespace

QString ItemDescription(const TmFormula& formula, const TFormulaItem& item)
{
    if (item.Kind == fkText || item.Kind == fkSymbol) {
        const QString drawn = ToDrawnText(item.Text, formula.ItemFont(item).Name);
        // An item that draws nothing falls through to its kind name, so the description does not
        // come out blank.
        if (!drawn.isEmpty())
            return drawn;
    }
    // A user item with no sign, or with a nameless one, ends as plain "saját jel".
    if (item.Kind == fkUser && item.Sign && !item.Sign->Name.empty())
        return LangText("2763", "saját jel: %s").replace("%s", FromModelText(item.Sign->Name));
    return KindName(item.Kind);
}
