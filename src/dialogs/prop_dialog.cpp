// The item properties dialog's change handlers: measuring the text, the font and style fields,
// the character table and the colour field.
#include "dialogs/prop_dialog.h"

#include "dialogs/button_panel.h"
#include "dialogs/char_table.h"
#include "dialogs/color_dialog.h"
#include "dialogs/dialog_font.h"
#include "dialogs/font_text_validator.h"
#include "dialogs/shape.h"
#include "platform/qt_canvas.h"
#include "support/colors.h"
#include "support/int_edit.h"
#include "support/model_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>

namespace {

constexpr int kTableShownHeight = 430;
constexpr int kTableHiddenHeight = 168;
constexpr int kScreenBottomMargin = 30;

bool WantsCharTable(const QString& fontName)
{
    const QString lower = fontName.toLower();
    return lower.contains(QLatin1String("dings")) || lower.startsWith(QLatin1String("symbol"));
}

}  // namespace

void TFormProp::reject() { done(kModalCancel); }

bool TFormProp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == controls_.ShapeColor && event->type() == QEvent::MouseButtonPress) {
        ShapeColorMouseDown();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TSize TFormProp::MeasureText(std::string_view text) const
{
    const TPropControls& c = controls_;
    return MeasureInFont({FontBoxName(), c.ieFSize->Value(), c.ChBold->checkState() == Qt::Checked,
                          c.ChItalic->checkState() == Qt::Checked},
                         text);
}

// The box the sheet gives a text item, so the sizes shown are the ones the item gets.
TSize TFormProp::MeasureInFont(const TFont& font, std::string_view text)
{
    TmFormula scratch;
    scratch.Fonts() = {font.Name};
    TFormulaItem item;
    item.Kind = fkText;
    item.FontIndex = 0;
    item.FontSize = font.Size;
    item.Bold = font.Bold;
    item.Italic = font.Italic;
    return scratch.TextBoxSize(item, text);
}

void TFormProp::UpdateTextSize()
{
    const TSize size = MeasureText(TextBoxBytes());
    controls_.ieWidth->SetValue(size.Width);
    controls_.ieHeight->SetValue(size.Height);
}

void TFormProp::eFTextChange()
{
    if (ready_)
        UpdateTextSize();
}

// The text box keeps its font: its bytes stay what they were, only their look in the table changes.
void TFormProp::coFontChange()
{
    if (!ready_)
        return;
    const QString name = controls_.coFont->currentText();
    controls_.fontGrid->SetFontName(name);
    UpdateTextSize();
    fontChanged_ = true;
    // with several items there is no text to pick characters for
    if (WantsCharTable(name) && controls_.btnShowChTable->isEnabled()) {
        controls_.btnShowChTable->setChecked(true);
        btnShowChTableClick();
    }
}

void TFormProp::FChange(bool& changed)
{
    if (!ready_)
        return;
    if (!multiSelect_)
        UpdateTextSize();
    changed = true;
}

void TFormProp::btnShowChTableClick()
{
    const bool shown = controls_.btnShowChTable->isChecked();
    // a hidden table would still show its top row below the text fields of several items
    controls_.fontGrid->setVisible(shown);
    SetClientHeight(shown ? kTableShownHeight : kTableHiddenHeight);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int screenHeight = screen->geometry().height();
    const QRect frame = frameGeometry();
    if (frame.top() + frame.height() > screenHeight - kScreenBottomMargin)
        move(frame.left(), screenHeight - frame.height() - kScreenBottomMargin);
}

void TFormProp::ShapeColorMouseDown()
{
    TFormColorSet dialog(this, host_);
    dialog.SetSelectedColor(color_);
    if (dialog.exec() != kModalOk)
        return;
    // an item stores RGB only: a system colour or a defined-colour code would lose its meaning
    ShowColor(ResolveColor(dialog.SelectedColor()));
    colorChanged_ = true;
    if (controls_.Notebook1->currentWidget() == controls_.TabSign)
        DrawSignPreview();
}

void TFormProp::fontGridPick(int code)
{
    // control codes draw nothing and have no place in a one-line text
    if (code < 0x20)
        return;
    const std::string byte(1, static_cast<char>(code));
    controls_.eFText->setText(controls_.eFText->text() + FromFontBytes(byte, TextBoxFont()));
}

// A notebook below the client area is out of view, and so out of the tab order too.
void TFormProp::SetClientHeight(int height)
{
    controls_.Notebook1->setVisible(height > kNotebookTop);
    setFixedSize(kClientWidth, height);
    controls_.Panel1->SetEdge(kClientWidth, height);
}

void TFormProp::ShowColor(ColorValue color)
{
    color_ = color;
    controls_.ShapeColor->SetBrush(ToQColor(color));
}

void TFormProp::ShowMixedColor() { controls_.ShapeColor->SetBrush(Qt::black, Qt::BDiagPattern); }

// The text box shows bytes as the characters they draw in the font it was given at set-up.
void TFormProp::SetTextBoxFont(const QString& name)
{
    textValidator_->SetFontName(ToModelText(name).value_or(std::string()));
    controls_.eFText->setFont(ItemNamedFont(name, controls_.eFText->font().pixelSize()));
}

const std::string& TFormProp::TextBoxFont() const { return textValidator_->FontName(); }

// An untouched text gives back its bytes exactly, even those that have no character.
std::string TFormProp::TextBoxBytes() const
{
    const QString text = controls_.eFText->text();
    return text == setUpText_ ? setUpBytes_ : ToFontBytes(text, TextBoxFont());
}

// An empty font box, or a name the formula could not store, stands for the fallback font.
std::string TFormProp::FontBoxName() const
{
    const QString text = controls_.coFont->currentText();
    const std::optional<std::string> name = text.isEmpty() ? std::nullopt : ToModelText(text);
    return name.value_or(TmFormula::kFallbackFont);
}

// The position of a font name in the working list, compared without regard to case; a new
// name is appended.
int32_t TFormProp::FontPosition(const std::string& name)
{
    const QString wanted = FromModelText(name);
    for (size_t i = 0; i < fontNames_.size(); ++i) {
        if (FromModelText(fontNames_[i]).compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int32_t>(i);
    }
    fontNames_.push_back(name);
    return static_cast<int32_t>(fontNames_.size() - 1);
}
