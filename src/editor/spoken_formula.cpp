#include "editor/spoken_formula.h"

#include "formula/formula_document.h"
#include "mathtree/speech.h"
#include "recognise/recogniser.h"
#include "support/lang_texts.h"

#include <vector>

namespace {

QString Spoken(const MathNode& tree) { return QString::fromStdString(SpeakMath(tree)); }

QString Filled(QString text, const QString& value) { return text.replace(QStringLiteral("%s"), value); }

}  // namespace

QString SpokenFormula(const TmFormula& formula)
{
    std::vector<const TFormulaItem*> items;
    items.reserve(static_cast<size_t>(formula.ItemCount()));
    for (int position = 0; position < formula.ItemCount(); ++position) {
        // the frame only bounds the formula: it is no part to read
        if (formula.GetItem(position)->Kind != fkBound)
            items.push_back(formula.GetItem(position));
    }
    if (items.empty())
        return LangText("2910", "Üres");
    const QString whole = Spoken(RecogniseItems(items, formula.Fonts()));
    // a selection that reads as nothing (the frame alone) adds nothing to hear
    const QString part = formula.SelIndex() < 0 ? QString() : Spoken(RecogniseFormula(formula));
    if (part.isEmpty())
        return whole;
    const QString selected = Filled(LangText("2911", "Kijelölve: %s."), part);
    // all of it selected: once is enough
    if (part == whole)
        return selected;
    return selected + QLatin1Char(' ') + Filled(LangText("2912", "Képlet: %s"), whole);
}
