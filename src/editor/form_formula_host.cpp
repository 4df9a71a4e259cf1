// Embedded mode: the formula comes from the host and goes back to it on accepting.
#include "editor/form_formula_private.h"

#include "editor/messages.h"
#include "formula/formula_signs.h"
#include "support/lang_texts.h"

// The host's formula is taken over; the sheet is drawn later, by the start-up step.
void TFormFormula::EnterEmbeddedMode()
{
    d_->host_.OpenHostBlocks(d_->start_.SharedId);
    const std::optional<TextLines> text = d_->host_.HandedOverText();
    if (text && text->size() >= 2)
        d_->session_.Replace(&*text, QString(), false, TFormulaSession::TSavedState::Saved);
}

// Told once the window shows, before any work is done that could not be handed back.
void TFormFormula::WarnIfHostCannotTakeTheFormula()
{
    if (d_->host_.CanHandBack())
        return;
    ShowMessage(d_->dialogs_, MessageKind::Error,
                LangText("143",
                         "A gazdaprogram átadó területe nem érhető el: a képlete nem tölthető be, és a "
                         "szerkesztett képlet sem adható vissza."));
}

// The host always receives a framed formula. When it cannot take the text, the user is told
// and the formula stays modified, so that nothing is lost by closing.
bool TFormFormula::SaveToHost()
{
    EnsureFrame();
    switch (d_->host_.HandBack(FormulaTextWithSigns(d_->formula_, d_->signs_))) {
    case THandBack::Written: d_->session_.MarkSaved(); return true;
    case THandBack::TooLarge:
        ShowMessage(d_->dialogs_, MessageKind::Error,
                    LangText("140", "A képlet túl nagy, nem adható vissza a gazdaprogramnak."));
        return false;
    case THandBack::Unreachable:
        ShowMessage(d_->dialogs_, MessageKind::Error,
                    LangText("141", "A gazdaprogram nem érhető el, a képlet nem adható vissza."));
        return false;
    }
    return false;
}
