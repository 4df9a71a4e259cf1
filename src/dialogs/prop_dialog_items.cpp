// Filling the item properties dialog from the selection and writing the edited values back.
#include "dialogs/prop_dialog.h"

#include "dialogs/char_table.h"
#include "dialogs/dialog_screen.h"
#include "dialogs/shape.h"
#include "support/int_edit.h"
#include "support/model_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Fills the dialog from the selected items, runs it and writes the edits back only when it ends
// with kModalOk. A single item goes through EditOneItem, which writes its box and the fields of
// its kind; other selections go through EditSeveralItems, which writes only what was marked as
// changed. In both, ready_ turns true after the fields are filled, so that filling them neither
// measures text nor sets a marker. Fonts are positions in fontNames_, and writing back can append
// to that list, so the caller must take it back together with the items.
constexpr int kSignClientHeight = 296;
constexpr int kUserNotebookHeight = 155;
constexpr int kSharedTextNotebookHeight = 102;

bool IsTextKind(TFormulaKind kind) { return kind == fkText || kind == fkSymbol; }

// The one item the dialog edits whole: the single selection, or the only member of a group.
TFormulaItem* SingleItem(const TmFormula& formula)
{
    // SelIndex counts from 1 while GetItem counts from 0, so a selection index of 3 means
    // GetItem(2). Values below 1 mean no single selection, and the selected positions decide.
    if (formula.SelIndex() >= 1)
        return formula.GetItem(formula.SelIndex() - 1);
    const std::vector<int> selected = formula.SelectedPositions();
    return selected.size() == 1 ? formula.GetItem(selected.front()) : nullptr;
}

// The font name an item's index finds in the list; none outside it.
const std::string* FontAt(const std::vector<std::string>& names, int32_t index)
{
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // The returned pointer points into the vector and is invalid once a name is appended.
    const bool inside = index >= 0 && static_cast<size_t>(index) < names.size();
    return inside ? &names[static_cast<size_t>(index)] : nullptr;
}

QString FontNameAt(const std::vector<std::string>& names, int32_t index)
{
    const std::string* name = FontAt(names, index);
    return name ? FromModelText(*name) : QString();
}

bool Ticked(const QCheckBox* box) { return box->checkState() == Qt::Checked; }

// A box that differs among the items shows the mixed state.
void ShowShared(QCheckBox* box, bool value)
{
    // Once mixed, a box stays mixed. With bold values true, true, false, true the box starts
    // ticked, the second item changes nothing, the third makes it mixed and the fourth returns
    // here.
    if (box->checkState() == Qt::PartiallyChecked || Ticked(box) == value)
        return;
    // With three states the user can click back to the mixed one, which WriteSharedText takes as
    // leaving the items alone.
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
}

}  // namespace

int TFormProp::EditItemProperties(TmFormula& formula)
{
    if (TFormulaItem* item = SingleItem(formula))
        return EditOneItem(*item, formula);
    return EditSeveralItems(formula);
}

int TFormProp::EditOneItem(TFormulaItem& item, TmFormula& formula)
{
    TPropControls& c = controls_;
    multiSelect_ = false;
    const TRect& r = item.Rect;
    c.ieLeft->SetValue(r.Left);
    c.ieTop->SetValue(r.Top);
    // The subtraction is done in 64 bits because two int32 edges can lie further apart than int32
    // holds: from -2000000000 to 2000000000 is 4000000000.
    c.ieWidth->SetValue(SaturateToInt32(int64_t{r.Right} - r.Left));
    c.ieHeight->SetValue(SaturateToInt32(int64_t{r.Bottom} - r.Top));
    ShowColor(item.Color);
    if (IsSignKind(item.Kind)) {
        SetClientHeight(kSignClientHeight);
        c.ieSigns->SetValue(item.Kind);
        c.Notebook1->setCurrentWidget(c.TabSign);
        DrawSignPreview();
    } else if (item.Kind == fkUser) {
        namesChanged_ = false;
        // A borrowed pointer, null when the item has no sign yet; the item keeps ownership.
        itemSign_ = item.Sign.get();
        FillSignNames();
        SelectSignName(item.Sign ? std::string_view(item.Sign->Name) : std::string_view());
        DrawUserPreview();
        // The page is cut to 155 and the client height becomes 84 + 155 = 239, so the notebook
        // ends at the dialog's lower edge.
        c.Notebook1->resize(c.Notebook1->width(), kUserNotebookHeight);
        SetClientHeight(kNotebookTop + kUserNotebookHeight);
        c.Notebook1->setCurrentWidget(c.TabUser);
    } else if (IsTextKind(item.Kind)) {
        SetUpText(item);
    } else {
        SetClientHeight(kCommonHeight);
    }
    // Must follow all the filling above. Set earlier, the text handlers would replace the item's
    // stored width and height with measured ones.
    ready_ = true;
    CentreOnScreen(*this);
    const int result = exec();
    if (result == kModalOk)
        WriteOneItem(item, formula);
    return result;
}

void TFormProp::SetUpText(const TFormulaItem& item)
{
    TPropControls& c = controls_;
    const bool symbol = item.Kind == fkSymbol;
    // A symbol item shows "Symbol" whatever its font index says, and the box is locked. For a text
    // item with an index outside the list the box stays empty, which FontBoxName reads as the
    // fallback font.
    c.coFont->setEditText(symbol ? QStringLiteral("Symbol") : FontNameAt(fontNames_, item.FontIndex));
    c.coFont->setEnabled(!symbol);
    const QString fontName = c.coFont->currentText();
    // Comes before the conversion of the item's bytes below, which uses the font name stored by
    // this call.
    SetTextBoxFont(fontName);
    // Done by hand because coFontChange returns early while ready_ is false.
    c.fontGrid->SetFontName(fontName);
    // Kept as a pair with setUpText_: as long as the box still shows that text, TextBoxBytes
    // returns these bytes instead of converting back.
    setUpBytes_ = item.Text;
    setUpText_ = FromFontBytes(item.Text, TextBoxFont());
    c.eFText->setText(setUpText_);
    c.btnShowChTable->setChecked(symbol || fontName.toLower().contains(QLatin1String("dings")));
    // Sets the table's visibility and the client height, 430 with the table and 168 without, so
    // EditOneItem sets no height for text items.
    btnShowChTableClick();
    c.ieFSize->SetValue(item.FontSize);
    c.ChBold->setChecked(item.Bold);
    c.ChItalic->setChecked(item.Italic);
    c.Notebook1->setCurrentWidget(c.TabText);
}

void TFormProp::WriteOneItem(TFormulaItem& item, TmFormula& formula)
{
    const TPropControls& c = controls_;
    const int32_t left = c.ieLeft->Value();
    const int32_t top = c.ieTop->Value();
    // The fields hold width and height while the item stores edges. The sums are made in 64 bits:
    // left 2147483000 plus width 1000 is 2147484000, past the int32 limit of 2147483647.
    formula.SetItemRect(item, {left, top, SaturateToInt32(int64_t{left} + c.ieWidth->Value()),
                               SaturateToInt32(int64_t{top} + c.ieHeight->Value())});
    if (IsSignKind(item.Kind)) {
        item.Color = color_;
        // a number typed past the range counts as the nearest kind, as leaving the field makes it
        item.Kind = static_cast<TFormulaKind>(c.ieSigns->ClampValue(c.ieSigns->Value()));
    } else if (item.Kind == fkUser) {
        // With no sign chosen the item keeps what it has. Otherwise the content goes into the
        // item's own TLibItem, created first if needed, so the item never points into the sign
        // list. The colour is not written for this kind.
        if (const TLibItem* sign = ChosenSign()) {
            if (!item.Sign)
                item.Sign = std::make_unique<TLibItem>();
            item.Sign->Assign(*sign);
        }
    } else if (IsTextKind(item.Kind)) {
        // Appends the name to fontNames_ when it is not there yet, so the index is valid only with
        // the updated list.
        item.FontIndex = FontPosition(FontBoxName());
        item.Text = TextBoxBytes();
        item.FontSize = c.ieFSize->Value();
        item.Bold = Ticked(c.ChBold);
        item.Italic = Ticked(c.ChItalic);
        item.Color = color_;
    } else {
        item.Color = color_;
    }
}

int TFormProp::EditSeveralItems(TmFormula& formula)
{
    TPropControls& c = controls_;
    const std::vector<int> selected = formula.SelectedPositions();
    multiSelect_ = selected.size() >= 2;
    // True as soon as one selected item is not a text. The dialog then offers the colour alone,
    // and WriteSharedText is not called for any item.
    bool signs = false;
    for (const int position : selected)
        signs = signs || !IsTextKind(formula.GetItem(position)->Kind);
    DisablePlace();
    if (!selected.empty())
        ShowColor(formula.GetItem(selected.front())->Color);
    if (signs) {
        SetClientHeight(kCommonHeight);
    } else {
        c.Notebook1->resize(c.Notebook1->width(), kSharedTextNotebookHeight);
        SetClientHeight(kNotebookTop + kSharedTextNotebookHeight);
        c.eFText->setEnabled(false);
        c.Shadows[4]->hide();
        c.btnShowChTable->setEnabled(false);
        c.Notebook1->setCurrentWidget(c.TabText);
        SetUpSharedText(formula, selected);
    }
    // ShowMixedColor changes only the drawing, so color_ still holds the first item's colour for
    // each comparison and as the start colour of the colour dialog.
    for (size_t i = 1; i < selected.size(); ++i) {
        if (formula.GetItem(selected[i])->Color != color_)
            ShowMixedColor();
    }
    ready_ = true;
    CentreOnScreen(*this);
    const int result = exec();
    if (result != kModalOk)
        return result;
    for (const int position : selected) {
        TFormulaItem& item = *formula.GetItem(position);
        // Without the marker, pressing OK on a mixed selection would give every item the first
        // one's colour.
        if (colorChanged_)
            item.Color = color_;
        if (!signs)
            WriteSharedText(item, formula);
    }
    return result;
}

void TFormProp::DisablePlace()
{
    TPropControls& c = controls_;
    for (TIntEdit* field : {c.ieLeft, c.ieTop, c.ieWidth, c.ieHeight})
        field->setEnabled(false);
    for (size_t i = 0; i < 4; ++i)
        c.Shadows[i]->hide();
}

void TFormProp::SetUpSharedText(const TmFormula& formula, const std::vector<int>& selected)
{
    TPropControls& c = controls_;
    // One symbol item is enough to lock the font for the whole selection.
    for (const int position : selected) {
        if (formula.GetItem(position)->Kind == fkSymbol)
            c.coFont->setEnabled(false);
    }
    if (selected.empty())
        return;
    const TFormulaItem& reference = *formula.GetItem(selected.front());
    if (const std::string* font = FontAt(fontNames_, reference.FontIndex))
        c.coFont->setEditText(FromModelText(*font));
    c.ieFSize->SetValue(reference.FontSize);
    c.ChBold->setChecked(reference.Bold);
    c.ChItalic->setChecked(reference.Italic);
    for (size_t i = 1; i < selected.size(); ++i) {
        const TFormulaItem& item = *formula.GetItem(selected[i]);
        const std::string* font = FontAt(fontNames_, item.FontIndex);
        // A differing name empties the box. Later names differ from the empty text too, so the box
        // stays empty even if the first font turns up again. Items whose index finds no name are
        // passed over.
        if (font && FromModelText(*font) != c.coFont->currentText())
            c.coFont->setEditText(QString());
        // Zero stands for differing sizes: 12, 12, 14 ends as 0. Since ready_ is still false,
        // sizeChanged_ stays unset and this 0 is not written unless the user edits the field.
        if (item.FontSize != c.ieFSize->Value())
            c.ieFSize->SetValue(0);
        ShowShared(c.ChBold, item.Bold);
        ShowShared(c.ChItalic, item.Italic);
    }
}

// Only what the user changed is written; a box left in the mixed state leaves each item its
// own. Each box is then measured in the item's own font, so that every text fits its box.
void TFormProp::WriteSharedText(TFormulaItem& item, TmFormula& formula)
{
    const TPropControls& c = controls_;
    if (sizeChanged_)
        item.FontSize = c.ieFSize->Value();
    if (boldChanged_ && c.ChBold->checkState() != Qt::PartiallyChecked)
        item.Bold = Ticked(c.ChBold);
    if (italicChanged_ && c.ChItalic->checkState() != Qt::PartiallyChecked)
        item.Italic = Ticked(c.ChItalic);
    if (fontChanged_)
        item.FontIndex = FontPosition(FontBoxName());
    // Looked up after the font index is final, because FontPosition may append to fontNames_ and
    // move its strings, which would leave an earlier pointer dangling.
    const std::string* font = FontAt(fontNames_, item.FontIndex);
    const TSize size =
        MeasureInFont({font ? *font : TmFormula::kFallbackFont, item.FontSize, item.Bold, item.Italic}, item.Text);
    const TRect& r = item.Rect;
    // The top left corner stays and only the right and bottom edges follow the measured size.
    formula.SetItemRect(item, {r.Left, r.Top, SaturateToInt32(int64_t{r.Left} + size.Width),
                               SaturateToInt32(int64_t{r.Top} + size.Height)});
}
