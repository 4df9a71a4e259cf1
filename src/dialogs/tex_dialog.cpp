// The TeX input dialog: the formula's lines, their live preview, the error line and the history.
#include "dialogs/tex_dialog.h"

#include "dialogs/button_panel.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_font.h"
#include "dialogs/shape.h"
#include "dialogs/tex_error_text.h"
#include "formula/formula_document.h"
#include "platform/qt_canvas.h"
#include "support/int_edit.h"
#include "support/lang_texts.h"
#include "tex/tex_layout.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBlock>

#include <algorithm>

namespace {

constexpr int kFieldHeight = 22;
constexpr int kTexFieldHeight = 52;  // three lines, more behind a scroll bar
// The extra height of the three-line field, 52 - 22 = 30, is added to the y of what stands below
// it: the error label goes to 38 + 30 = 68.
constexpr int kBelowField = kTexFieldHeight - kFieldHeight;
constexpr int kPreviewMargin = 8;
// a formula larger than this is shown cut off: the preview is a look, not the export
constexpr int kMaxPreviewSide = 4096;

// Where in text (a UTF-16 index) a line and a column counted in characters fall; the end of
// the text when they lie past it.
int CaretIndexOf(const QString& text, SourcePosition where)
{
    int line = 1, column = 1;
    for (int index = 0; index < text.size(); ++index) {
        if (line == where.line && column == where.column)
            return index;
        if (text[index] == u'\n') {
            ++line;
            // Only the second half of a surrogate pair moves the column on, so a character outside
            // the basic plane counts once and the caret falls before the pair, not inside it.
            column = 1;
        } else if (!text[index].isHighSurrogate()) {
            ++column;
        }
    }
    return static_cast<int>(text.size());
}

TRect BoundsOf(const TFormulaFragment& fragment)
{
    TRect bounds{};
    for (const auto& item : fragment.Items)
        bounds = UnionRect(bounds, item->Rect);
    return bounds;
}

// The fragment's items drawn by the document's own drawing, as the sheet shows them.
QPixmap PreviewPicture(const TFormulaFragment& fragment)
{
    const TRect bounds = BoundsOf(fragment);
    // The formula starts at (0, 0), so Right is its width and the two margins are added to it: a
    // Right of 100 gives a picture 116 wide.
    const int width = std::min(bounds.Right + 2 * kPreviewMargin, kMaxPreviewSide);
    const int height = std::min(bounds.Bottom + 2 * kPreviewMargin, kMaxPreviewSide);
    TmFormula scratch;
    scratch.Fonts() = fragment.Fonts;
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(ToQColor(scratch.ColorBk()));
    {
        TQtCanvas canvas(picture);
        // The view begins 8 pixels left of and above the formula's corner, which leaves the margin
        // on those two sides.
        const TRect origin{-kPreviewMargin, -kPreviewMargin, width - kPreviewMargin, height - kPreviewMargin};
        for (const auto& item : fragment.Items)
            scratch.DrawItem(canvas, origin, *item, false, true);
    }
    return QPixmap::fromImage(picture);
}

}  // namespace

TFormTex::TFormTex(QWidget* owner, TTexDialogSetup setup) : QDialog(owner), setup_(std::move(setup))
{
    setObjectName("FormTex");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFont(ArialFont(11));
    BuildControls();
    ApplyTexts();
    setFixedSize(kClientWidth, kClientHeight);
    controls_.Panel1->SetEdge(kClientWidth, kClientHeight);
    controls_.ieSize->SetValue(controls_.ieSize->ClampValue(setup_.PointSize));
    controls_.cbDisplay->setChecked(setup_.Display);
    controls_.cbTexFonts->setChecked(setup_.Look == TexLook::ComputerModern);
    controls_.eTex->setPlainText(QString::fromStdString(setup_.Text));
    controls_.eTex->moveCursor(QTextCursor::End);
    // The signals are connected only after the starting values are set, so filling the controls
    // does not lay the formula out each time; the one Relayout at the end does it and also sets
    // the OK button for an empty field.
    connect(controls_.eTex, &QPlainTextEdit::textChanged, this, [this] { Relayout(); });
    connect(controls_.ieSize, &QLineEdit::textChanged, this, [this] { Relayout(); });
    connect(controls_.cbDisplay, &QCheckBox::toggled, this, [this] { Relayout(); });
    connect(controls_.cbTexFonts, &QCheckBox::toggled, this, [this] { Relayout(); });
    controls_.eTex->installEventFilter(this);
    controls_.eTex->setFocus();
    Relayout();
}

TFormTex::~TFormTex() = default;

void TFormTex::BuildControls()
{
    TTexControls& c = controls_;
    c.eTex = new QPlainTextEdit(this);
    c.eTex->setObjectName("eTex");
    c.eTex->setGeometry(50, 10, 360, kTexFieldHeight);
    // Tab moves to the next control instead of typing a tab into the formula.
    c.eTex->setTabChangesFocus(true);
    // A line of the field is a line of the formula, as error positions count them.
    c.eTex->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont typing = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    typing.setPixelSize(13);
    c.eTex->setFont(typing);
    c.LabelTex = PlacedLabel(this, 10, 14, c.eTex);
    c.LabelError = new QLabel(this);
    c.LabelError->setObjectName("LabelError");
    c.LabelError->setGeometry(10, 38 + kBelowField, 400, 30);
    c.LabelError->setWordWrap(true);
    c.LabelError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette warning = c.LabelError->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    c.LabelError->setPalette(warning);
    c.ScrollPreview = new QScrollArea(this);
    c.ScrollPreview->setObjectName("ScrollPreview");
    c.ScrollPreview->setGeometry(10, 72 + kBelowField, 404, 134);
    c.ScrollPreview->setBackgroundRole(QPalette::Base);
    c.ScrollPreview->setFocusPolicy(Qt::NoFocus);  // a picture to look at: Tab goes on to the size
    // Made without a parent because setWidget hands the label over to the scroll area, which
    // deletes it.
    c.ImgPreview = new QLabel;
    c.ImgPreview->setObjectName("ImgPreview");
    c.ImgPreview->setAccessibleName(LangText("2904", "Előnézet"));
    c.ScrollPreview->setWidget(c.ImgPreview);
    c.ieSize = FlatNumberField(this, "ieSize", {60, 216 + kBelowField, 40, kFieldHeight});
    c.ieSize->SetMinValue(kMinPointSize);
    c.ieSize->SetMaxValue(kMaxPointSize);
    c.LabelSize = PlacedLabel(this, 10, 220 + kBelowField, c.ieSize);
    c.cbDisplay = PlacedControl<QCheckBox>(this, "cbDisplay", 130, 218 + kBelowField);
    c.cbTexFonts = PlacedControl<QCheckBox>(this, "cbTexFonts", 270, 218 + kBelowField);
    // The shadow copies the field's geometry when it is made, so this must come after both fields
    // are placed; moving a field later would leave its shadow behind.
    AddFieldShadow(c.eTex);
    AddFieldShadow(c.ieSize);
    c.Panel1 = new TButtonPanel(this);
}

void TFormTex::ApplyTexts()
{
    TTexControls& c = controls_;
    setWindowTitle(setup_.Title.isEmpty() ? LangText("2600", "Beírás TeX-ként") : setup_.Title);
    c.LabelTex->setText(LangText("2601", "&TeX:"));
    c.LabelSize->setText(LangText("2603", "&Méret:"));
    c.cbDisplay->setText(LangText("2604", "&Kiemelt stílus"));
    c.cbTexFonts->setText(LangText("2635", "TeX &betűk"));
    // The sizes follow the texts, which depend on the language, so they are set only after
    // setText.
    for (QWidget* control : {static_cast<QWidget*>(c.LabelTex), static_cast<QWidget*>(c.LabelSize),
                             static_cast<QWidget*>(c.cbDisplay), static_cast<QWidget*>(c.cbTexFonts)})
        control->adjustSize();
}

// Clamped here as well, since the field can hold an unfinished number while it is typed; the
// layout and the caller thus read the same size.
int TFormTex::PointSize() const { return controls_.ieSize->ClampValue(controls_.ieSize->Value()); }
bool TFormTex::Display() const { return controls_.cbDisplay->isChecked(); }
TexLook TFormTex::Look() const { return controls_.cbTexFonts->isChecked() ? TexLook::ComputerModern : TexLook::Times; }
std::string TFormTex::Text() const { return controls_.eTex->toPlainText().toStdString(); }

TFormulaFragment TFormTex::TakeFragment()
{
    // The fragment is moved out and laidOut_ emptied, so a second call returns an empty fragment.
    // Until the next Relayout the dialog counts as having nothing to confirm.
    TFormulaFragment fragment = laidOut_ ? std::move(*laidOut_) : TFormulaFragment{};
    laidOut_.reset();
    return fragment;
}

// Enter in the field comes here too. A formula that is not laid out is not confirmed: the caret
// goes to its error. Typing is left alone, as a formula being typed is mostly unfinished.
void TFormTex::accept()
{
    // Relayout leaves at most one of laidOut_ and errorAt_ set. With neither, as for an empty
    // field, Enter does nothing and the dialog stays open.
    if (laidOut_) {
        done(kModalOk);
    } else if (errorAt_) {
        QPlainTextEdit* field = controls_.eTex;
        field->setFocus();
        QTextCursor caret = field->textCursor();
        caret.setPosition(CaretIndexOf(field->toPlainText(), *errorAt_));
        field->setTextCursor(caret);
    }
}

void TFormTex::reject() { done(kModalCancel); }

bool TFormTex::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the key before the field does; returning true keeps the field from handling
    // it as well, so a plain Enter confirms without adding a line.
    if (watched == controls_.eTex && event->type() == QEvent::KeyPress && FieldKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool TFormTex::FieldKey(const QKeyEvent& key)
{
    QPlainTextEdit* field = controls_.eTex;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (enter && key.modifiers().testFlag(Qt::ShiftModifier)) {
        // Inserting \n starts a new text block, and blocks are what the tests for the first and
        // last line below look at.
        field->textCursor().insertText("\n");
        return true;
    }
    if (enter) {
        accept();
        return true;
    }
    // With wrapping off a block is one visible line. In a formula of one line both tests hold, so
    // Up and Down both browse the history; elsewhere they move the caret as usual.
    const QTextBlock line = field->textCursor().block();
    if (key.key() == Qt::Key_Up && !line.previous().isValid()) {
        StepHistory(1);
        return true;
    }
    if (key.key() == Qt::Key_Down && !line.next().isValid()) {
        StepHistory(-1);
        return true;
    }
    return false;
}

// Up goes to older entries, Down to newer ones and at last back to the formula being typed.
void TFormTex::StepHistory(int step)
{
    // With two entries the index runs from -1 to 1: Up goes to 0, the newest, then to 1, and a
    // third Up would give 2 and is ignored. Down returns through 0 to -1.
    const int index = historyIndex_ + step;
    if (index < -1 || index >= static_cast<int>(setup_.History.size()))
        return;
    // The draft is saved only on leaving the typed formula, so stepping between entries does not
    // overwrite it.
    if (historyIndex_ == -1)
        draft_ = controls_.eTex->toPlainText();
    historyIndex_ = index;
    QPlainTextEdit* field = controls_.eTex;
    // Replacing the text fires textChanged, so the entry is laid out at once without a call here.
    // It also puts the caret at the start, hence the move to the end.
    field->setPlainText(index == -1 ? draft_ : QString::fromStdString(setup_.History[static_cast<size_t>(index)]));
    field->moveCursor(QTextCursor::End);
}

void TFormTex::Relayout()
{
    // Both results are dropped first, so a failed layout cannot leave an older formula to be
    // confirmed, nor a good one an old error position.
    laidOut_.reset();
    errorAt_.reset();
    auto result = LayoutTex(Text(), {PointSize(), Display(), Look()});
    if (auto* error = std::get_if<TexError>(&result)) {
        ShowError(*error);
        return;
    }
    auto& fragment = std::get<TFormulaFragment>(result);
    // A fragment without items is no error, but laidOut_ stays empty, and ShowLaidOut then clears
    // the picture and disables OK.
    if (!fragment.Items.empty())
        laidOut_ = std::move(fragment);
    ShowLaidOut();
}

// An empty line, or one that lays out as nothing, has nothing to place.
void TFormTex::ShowLaidOut()
{
    TTexControls& c = controls_;
    c.LabelError->clear();
    if (laidOut_) {
        c.ImgPreview->setPixmap(PreviewPicture(*laidOut_));
        // The scroll area does not resize its widget by itself, so the label must take the
        // picture's size for the scroll bars to reach all of it.
        c.ImgPreview->adjustSize();
    } else {
        c.ImgPreview->clear();
    }
    c.Panel1->OkButton()->setEnabled(laidOut_.has_value());
}

void TFormTex::ShowError(const TexError& error)
{
    TTexControls& c = controls_;
    c.LabelError->setText(LangText("2602", "Hiba") + ": " + TexErrorText(error));
    c.ImgPreview->clear();
    // OK stays enabled on an error because pressing it leads to accept, which moves the caret to
    // the place stored in errorAt_.
    c.Panel1->OkButton()->setEnabled(true);
    errorAt_ = error.where;
}
