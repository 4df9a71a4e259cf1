// The formula read back as TeX: Edit as TeX (Ctrl+Shift+T) retyping items in their place, and
// Paste as TeX (Ctrl+Shift+V) laying out the clipboard's TeX or MathML.
#include "common/dialog_buttons.h"
#include "formula/formula_test_support.h"
#include "tex/tex_layout.h"
#include "tex_dialog_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace {

// Drives the editor window with keys and clicks, then judges the sheet by its items, frame count
// and undo history. Expected formulas are not written out as coordinates: the source is laid out
// afresh and its shapes are compared with those of the items left selected. Tests that open the
// dialog hand WithDialog a script, and the script itself has to confirm or cancel. Order matters
// throughout, because a click sets where the next formula lands, and whatever is selected when the
// shortcut is pressed decides what gets edited.
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Adds the comparison of a placed formula with a fresh layout. Both sides go through Shapes, which
// removes the position, so a test checks the corner separately.
class TexEdit : public TexInput {
protected:
    // The items with their boxes relative to the corner of them all, to compare a placed formula.
    static std::vector<std::pair<std::string, TRect>> Shapes(const std::vector<const TFormulaItem*>& items)
    {
        // An empty list has no front() to read, so it gets a default box and yields no shapes.
        TRect bounds = items.empty() ? TRect{} : items.front()->Rect;
        for (const TFormulaItem* item : items)
            bounds = UnionRect(bounds, item->Rect);
        std::vector<std::pair<std::string, TRect>> shapes;
        // Subtracting the common corner makes position irrelevant: in a group whose corner is (60,
        // 40), a box {60, 40, 70, 52} becomes {0, 0, 10, 12}. Kind, text, size and order still
        // have to match; font and colour are not compared.
        for (const TFormulaItem* item : items)
            shapes.emplace_back(std::to_string(item->Kind) + ":" + item->Text,
                                OffsetRect(item->Rect, -bounds.Left, -bounds.Top));
        return shapes;
    }
    // The pointers are borrowed from the formula, so use them before anything replaces its items.
    std::vector<const TFormulaItem*> SelectedItems()
    {
        std::vector<const TFormulaItem*> items;
        for (const int position : Selected())
            items.push_back(Formula().GetItem(position));
        return items;
    }
    static std::vector<std::pair<std::string, TRect>> LaidOut(const char* tex)
    {
        // The fragment owns the items, so it has to live until Shapes has copied their texts and
        // boxes. std::get throws if the source did not lay out. The default options mean a
        // comparison holds only while the editor lays out with equal settings.
        auto laid = LayoutTex(tex, {});
        std::vector<const TFormulaItem*> items;
        for (const auto& item : std::get<TFormulaFragment>(laid).Items)
            items.push_back(item.get());
        return Shapes(items);
    }
    // Clicks far from where these tests place formulas, so that no item is hit.
    void Deselect() { Click(390, 290); }
};

TEST_F(TexEdit, TheDialogShowsTheFormulasTexAndOkRetypesItInPlaceAsOneStep)
{
    TFormFormula& window = StartEditing();
    Click(60, 40);
    Enter("x^{2}");
    // Enter leaves the new formula selected; with the selection dropped, the shortcut reads the
    // whole formula instead.
    Deselect();
    const std::vector<TRect> before = Boxes();
    const int steps = window.Session().History().Count();

    WithDialog(
        [](TFormTex& dialog) {
            const TTexControls& c = dialog.Controls();
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Szerkesztés TeX-ként"));
            EXPECT_EQ(c.eTex->toPlainText(), "x^{2}") << "the whole formula, its frame left out";
            EXPECT_FALSE(PreviewOf(dialog).isNull()) << "previewed at once";
            // The field opens already filled, so its text is selected for the typing to replace
            // it.
            c.eTex->selectAll();
            TypeText(c.eTex, "\\frac{x^{3}+1}{2}");
            QTest::keyClick(c.eTex, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        },
        kCtrlShift);

    EXPECT_EQ(Shapes(SelectedItems()), LaidOut("\\frac{x^{3}+1}{2}"));
    const TRect retyped = BoundsOf(Selected());
    EXPECT_EQ((TPoint{retyped.Left, retyped.Top}), (TPoint{60, 40})) << "where the old formula stood";
    // Stops here on failure, because the lines below take item 0 to be the single frame.
    ASSERT_EQ(Frames(), 1);
    EXPECT_EQ(Formula().ItemCount(), 1 + static_cast<int>(Selected().size())) << "the old items are gone";
    const TRect frame = Formula().GetItem(0)->Rect;
    // A union equal to the frame itself means that the retyped box lies wholly inside it.
    EXPECT_EQ(UnionRect(frame, retyped), frame) << "the frame grew to hold the taller formula";
    EXPECT_EQ(window.Session().History().Count(), steps + 1);
    EXPECT_EQ(window.Session().History().UndoText(), QString::fromUtf8("TeX szerkesztés"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Boxes(), before) << "one Ctrl+Z brings the old formula and frame back";
}

// Only the selection is read and replaced; the rest of the formula stays as it was.
TEST_F(TexEdit, ASelectionIsRetypedAloneAndTheRestStays)
{
    StartEditing();
    Click(40, 40);
    Enter("a+b");
    // Taken before the second formula is placed, so it holds the frame at index 0 and the items of
    // a+b after it.
    const std::vector<TRect> first = Boxes();
    Click(40, 150);
    Enter("\\sqrt{y}");  // selected as it is placed

    WithDialog(
        [](TFormTex& dialog) {
            EXPECT_EQ(dialog.Controls().eTex->toPlainText(), "\\sqrt{y}");
            dialog.Controls().eTex->selectAll();
            TypeText(dialog.Controls().eTex, "z");
            Confirm(dialog);
        },
        kCtrlShift);

    EXPECT_EQ(Shapes(SelectedItems()), LaidOut("z"));
    const TRect retyped = BoundsOf(Selected());
    EXPECT_EQ((TPoint{retyped.Left, retyped.Top}), (TPoint{40, 150}));
    ASSERT_GE(Formula().ItemCount(), static_cast<int>(first.size()));
    // Starts at 1 because item 0 is the frame, which may rightly grow when the formula at (40,
    // 150) is added.
    for (size_t i = 1; i < first.size(); ++i)
        EXPECT_EQ(Formula().GetItem(static_cast<int>(i))->Rect, first[i]) << "a+b is untouched";
}

// A user sign has no TeX form: the user learns where it stands, and no dialog opens.
TEST_F(TexEdit, AnItemWithoutATexFormIsNamedByItsPlaceAndNothingOpens)
{
    TFormFormula& window = StartEditing();
    // An ordinary item comes first, so the message has to give the corner of the sign, (40, 12),
    // and not that of the first item or of the whole formula, (10, 10).
    AddItem(Formula(), fkText, {10, 10, 30, 30}, kColorBlack, "x");
    TFormulaItem& sign = AddItem(Formula(), fkUser, {40, 12, 70, 32});
    sign.Sign = std::make_unique<TLibItem>(MakeSign("Sajat", 30));
    // Clears the history so that the count of 0 at the end speaks for the shortcut alone.
    window.Session().ResetHistory();
    // a dialog that opens in spite of it is closed, so that the failure shows rather than hangs
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* opened = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog opened";
            static_cast<QDialog*>(opened)->reject();
        }
    });
    // The timer repeats every 20 ms and also fires inside a modal dialog's event loop, which would
    // otherwise keep the key press below from returning.
    guard.start(20);
    // The answer is set up before the key press, since the message comes up while that press is
    // handled.
    dialogs_.AnswerMessage(kResultOk);
    Key(Qt::Key_T, kCtrlShift);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_TRUE(dialogs_.Messages().back().Text.contains("(40, 12)")) << dialogs_.Messages().back().Text.toStdString();
    EXPECT_EQ(Formula().ItemCount(), 2);
    EXPECT_EQ(window.Session().History().Count(), 0);
}

// The dialog offers the size and the fonts the formula was laid out in, whatever was typed last.
TEST_F(TexEdit, TheFormulaIsRetypedAtItsOwnSizeInItsOwnFonts)
{
    // These settings differ on purpose from the formula's 20 points and TeX fonts: a dialog filled
    // from them would show 12 and an unchecked box.
    StartEditing([](TEditorSettings& settings) {
        settings.TexPointSize = 12;
        settings.TexFonts = false;
    });
    TexLayoutOptions options;
    options.PointSize = 20;
    options.Look = TexLook::ComputerModern;
    auto laid = LayoutTex("\\frac{a}{b^{2}}", options);
    MoveFragment(std::get<TFormulaFragment>(laid), {30, 30});
    // Inserted directly rather than typed through the dialog, so the settings keep their differing
    // values.
    Formula().InsertFragment(std::move(std::get<TFormulaFragment>(laid)));
    Formula().DeselectAll();
    WithDialog(
        [](TFormTex& dialog) {
            EXPECT_EQ(dialog.PointSize(), 20);
            EXPECT_TRUE(dialog.Controls().cbTexFonts->isChecked());
            Cancel(dialog);
        },
        kCtrlShift);
}

TEST_F(TexEdit, CancellingChangesNothing)
{
    TFormFormula& window = StartEditing();
    Enter("x+y");
    const std::vector<TRect> before = Boxes();
    // Typing the formula is already a step, so the count is compared with this one and not with
    // zero.
    const int steps = window.Session().History().Count();
    WithDialog([](TFormTex& dialog) { Cancel(dialog); }, kCtrlShift);
    EXPECT_EQ(Boxes(), before);
    EXPECT_EQ(window.Session().History().Count(), steps);
}

// The clipboard's formula is laid out where the sheet was pressed, as TeX typed there would be:
// TeX as plain text, MathML as its own type, inside HTML beside the text a browser copies, or
// as plain text. Each is one step that Ctrl+Z takes back.
TEST_F(TexEdit, PasteAsTexLaysOutTheClipboardsTexOrMathMlAtThePressedPoint)
{
    // The same fraction as \frac{a}{b}, so all the cases share one expected layout.
    const QByteArray mathMl =
        "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow><mfrac>"
        "<mi>a</mi><mi>b</mi></mfrac></mrow></math>";
    struct Case {
        const char* Name;
        std::function<void(QMimeData&)> Fill;
    };
    const Case cases[] = {
        {"TeX as text", [](QMimeData& data) { data.setText("\\frac{a}{b}"); }},
        {"MathML as its type",
         [&](QMimeData& data) { data.setData("application/mathml+xml", "<?xml version=\"1.0\"?>" + mathMl); }},
        {"MathML in HTML beside its text",
         [&](QMimeData& data) {
             data.setHtml("<meta charset=\"utf-8\">" + QString::fromUtf8(mathMl));
             // The plain text has lost the fraction; laying it out would give a and b side by
             // side, so the shapes show that the MathML was chosen over it.
             data.setText("ab");
         }},
        {"MathML as text", [&](QMimeData& data) { data.setText(QString::fromUtf8(mathMl)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = StartEditing();
        // Not deleted here, because setMimeData hands ownership to the clipboard.
        auto* data = new QMimeData;
        c.Fill(*data);
        QGuiApplication::clipboard()->setMimeData(data);
        Click(50, 60);

        Key(Qt::Key_V, kCtrlShift);

        EXPECT_EQ(Shapes(SelectedItems()), LaidOut("\\frac{a}{b}"));
        const TRect pasted = BoundsOf(Selected());
        EXPECT_EQ((TPoint{pasted.Left, pasted.Top}), (TPoint{50, 60}));
        EXPECT_EQ(Frames(), 1);
        EXPECT_EQ(window.Session().History().Count(), 1);
        Key(Qt::Key_Z, Qt::ControlModifier);
        // Zero items means that the frame added with the formula is undone in the same step.
        EXPECT_EQ(Formula().ItemCount(), 0);
        // Drops the window so that the next case starts with its own sheet and history.
        window_.reset();
    }
}

TEST_F(TexEdit, PasteAsTexSaysWhyWhenTheClipboardHoldsNoFormulaItCanLayOut)
{
    struct Case {
        const char* Name;
        QString Text;
        QString Message;
    };
    const Case cases[] = {
        {"nothing", "", QString::fromUtf8("A vágólapon nincs TeX vagy MathML képlet.")},
        {"blanks", " \n", QString::fromUtf8("A vágólapon nincs TeX vagy MathML képlet.")},
        {"TeX with an error", "x^2^3",
         QString::fromUtf8("A vágólap TeX képlete nem rendezhető el: 1:4: kétszeres felső index")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = StartEditing();
        QGuiApplication::clipboard()->setText(c.Text);
        dialogs_.AnswerMessage(kResultOk);
        Key(Qt::Key_V, kCtrlShift);
        // Has to hold before back() is read, which is undefined on an empty list.
        ASSERT_EQ(dialogs_.Messages().size(), 1u);
        EXPECT_EQ(dialogs_.Messages().back().Text, c.Message);
        // A refused paste leaves neither a frame nor an undo step behind.
        EXPECT_EQ(Formula().ItemCount(), 0);
        EXPECT_EQ(window.Session().History().Count(), 0);
        window_.reset();
    }
}

}  // namespace
