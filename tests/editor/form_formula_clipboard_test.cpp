// The system clipboard: the formula as pictures, what export writes pixel for pixel, with its
// MathML and TeX beside them; the copied items, pasted by another window.
#include "editor/clipboard_forms.h"
#include "editor_window_fixture.h"
#include "formula/formula_signs.h"
#include "formula/formula_source.h"
#include "formula/formula_test_support.h"
#include "platform/picture_note_png.h"
#include "tex/tex_layout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

using EditorClipboard = EditorWindowTest;

// QImage's comparison takes images of different pixel formats for unequal even when they look
// alike, so both sides are brought to one format first.
QImage AsRgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST_F(EditorClipboard, CopyAsPictureHoldsWhatExportWrites)
{
    struct Case {
        const char* Name;
        ColorValue Second;  // one colour: black and white; two: colour
    };
    // The second item's colour decides the case: black leaves the formula with one colour,
    // 0x0000FF gives it two.
    for (const Case& c : {Case{"one colour", kColorBlack}, Case{"two colours", 0x0000FF}}) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = Start();
        AddItem(window.Formula(), fkSumma, {10, 10, 40, 60});
        AddItem(window.Formula(), fkText, {45, 20, 80, 40}, c.Second, "x+1");
        window.Redraw();
        // Emptied first, so that a picture left by the case before cannot pass for this one's.
        QGuiApplication::clipboard()->clear();
        PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(window.Formula().HasFrame());  // fitted first, as export does
        const QImage copied = QGuiApplication::clipboard()->image();
        const QString exported = File(Slug(c.Name) + ".bmp");
        // Exported after the copy, from the formula as the copy left it, frame included; both
        // pictures therefore show the same area.
        ASSERT_EQ(window.Formula().ExportBitmap(exported.toStdString(), -1), 0);
        const QImage written(exported);
        // Two null images would compare equal, so the copy must be shown to hold a picture before
        // the comparison means anything.
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(copied.size(), written.size());
        EXPECT_EQ(AsRgb(copied), AsRgb(written));
        EXPECT_FALSE(window.Formula().CanPaste());  // the items' own copy is Ctrl+C's
        // Closes this case's window, so that the next one starts with an empty sheet.
        window_.reset();
    }
}

TEST_F(EditorClipboard, ThePngAndTheSvgCarryTheFormula)
{
    TFormFormula& window = Start();
    AddItem(window.Formula(), fkText, {45, 20, 80, 40}, kColorBlack, "x+1");
    PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // Taken after the copy, because copying puts a frame round the formula and the pictures carry
    // the formula with it. Text taken before would lack the frame.
    const TextLines expected = FormulaTextWithSigns(window.Formula(), window.Signs());
    for (const char* format : {"image/png", "image/svg+xml"}) {
        SCOPED_TRACE(format);
        const QByteArray bytes = data->data(format);
        const FormulaSource source = FormulaSourceFromBytes(bytes.toStdString());
        EXPECT_EQ(source.Status, FormulaSourceStatus::Read) << source.Error;
        // Shows that the formula was found inside a picture and not read as bare formula text.
        EXPECT_TRUE(source.FromPicture);
        EXPECT_EQ(source.Lines.Bytes(), expected.Bytes());
    }
}

// The SVG keeps its size; a stored scale beyond 4 is taken for 1.
TEST_F(EditorClipboard, ThePngHasThePictureSizeExportChoseLast)
{
    struct Case {
        int StoredScale;
        bool Transparent;
        int Scale;
    };
    for (const Case& c : {Case{2, true, 2}, Case{4, false, 4}, Case{9, false, 1}}) {
        SCOPED_TRACE(c.StoredScale);
        {
            // The settings must be stored before the window starts, and the block ends the store's
            // life by then.
            TSettingsStore store = UserKey();
            store.WriteInteger("Export_Scale", c.StoredScale);
            store.WriteBool("Export_Transparent", c.Transparent);
        }
        TFormFormula& window = Start();
        // A frame that is already there is kept as it is, so the picture measures 60 by 40. One
        // fitted round the line alone would be smaller.
        AddItem(window.Formula(), fkBound, {0, 0, 60, 40});
        AddItem(window.Formula(), fkHLine, {10, 10, 50, 20});
        PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        const QImage png = QImage::fromData(data->data("image/png"), "PNG");
        EXPECT_EQ(png.size(), QSize(60, 40) * c.Scale);
        // 3779.5 dots per metre are 96 dots per inch. The resolution grows with the scale, so
        // scale 2 gives 120 by 80 pixels at 7559 dots per metre and the same size on paper. The
        // tolerance allows for PNG storing whole numbers.
        EXPECT_NEAR(png.dotsPerMeterX(), 3779.5 * c.Scale, 1);
        // The corner lies outside the line, which starts at (10, 10), so this pixel shows the
        // background: alpha 0 when transparent, 255 when filled.
        EXPECT_EQ(qAlpha(png.pixel(0, 0)), c.Transparent ? 0 : 255);
        EXPECT_TRUE(data->data("image/svg+xml").contains(R"(viewBox="0 0 60 40")"));
        window_.reset();
    }
}

TEST_F(EditorClipboard, AnEmptyFormulaPutsNothingThere)
{
    Start();
    // A mark that must survive: an empty clipboard afterwards would not tell whether the command
    // had cleared it.
    QGuiApplication::clipboard()->setText("kept");
    PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    // The frame that copying adds must not appear on an empty sheet either.
    EXPECT_EQ(Window().Formula().ItemCount(), 0);
}

// The formula x^{2}, as TeX lays it out, on the sheet.
void PlaceXSquared(TmFormula& formula)
{
    // The layout gives either a fragment or something else, and std::get throws when it is not the
    // fragment. The move comes before the insertion, which takes the fragment over.
    auto laid = LayoutTex("x^{2}", {});
    MoveFragment(std::get<TFormulaFragment>(laid), {20, 20});
    formula.InsertFragment(std::move(std::get<TFormulaFragment>(laid)));
    // Leaves nothing selected, so each test decides about the selection itself.
    formula.DeselectAll();
}

// A word processor takes the TeX, LibreOffice the MathML, a web editor the HTML; the pictures
// say what they show.
TEST_F(EditorClipboard, CopyAsPictureAlsoHoldsTheMathMlTheHtmlAndTheTex)
{
    TFormFormula& window = Start();
    PlaceXSquared(window.Formula());
    window.Formula().SetSelected(0, true);  // a selection is no part of what the picture shows
    PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray mathMl = data->data("application/mathml+xml");
    // Under its own type the MathML is a complete XML document with declaration and namespace; the
    // HTML form starts at the math element, ready to stand inside a page.
    EXPECT_TRUE(mathMl.startsWith("<?xml")) << mathMl.toStdString();
    EXPECT_TRUE(mathMl.contains("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"")) << mathMl.toStdString();
    EXPECT_TRUE(data->html().startsWith("<math")) << data->html().toStdString();
    EXPECT_TRUE(data->html().contains("<msup>")) << data->html().toStdString();
    EXPECT_EQ(data->text(), "x^{2}");
    // The same TeX serves as the description in the PNG and as the title in the SVG.
    EXPECT_EQ(ReadPngNoteText(data->data("image/png").toStdString(), "Description"), "x^{2}");
    EXPECT_TRUE(data->data("image/svg+xml").contains("<title>x^{2}</title>"));
    EXPECT_TRUE(data->data("image/svg+xml").contains("role=\"img\""));
}

// A formula with an item that has no TeX form goes as pictures alone: a part of it as TeX
// would be another formula.
TEST_F(EditorClipboard, AFormulaWithAnItemWithoutATexFormGoesAsPicturesAlone)
{
    TFormFormula& window = Start();
    PlaceXSquared(window.Formula());
    TFormulaItem& sign = AddItem(window.Formula(), fkUser, {60, 20, 90, 40});
    sign.Sign = std::make_unique<TLibItem>(MakeSign("Sajat", 30));
    PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("image/png"));
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    EXPECT_FALSE(data->hasFormat("application/mathml+xml"));
    // Not even the x^{2} that does have a TeX form may be offered as text.
    EXPECT_FALSE(data->hasText());
    EXPECT_FALSE(data->hasHtml());
    // The description is absent altogether, not present and empty.
    EXPECT_EQ(ReadPngNoteText(data->data("image/png").toStdString(), "Description"), std::nullopt);
}

// What must survive the way from one window to another. The sign is compared by name, since each
// item owns a sign object of its own and the pointers would differ.
struct ItemShape {
    TFormulaKind Kind;
    std::string Text;
    TRect Rect;
    std::string Sign;
    bool operator==(const ItemShape&) const = default;
};

// Keeps the order of the positions, so two lists are equal only when the items also come in the
// same order. Each position must be one the formula has, as the item is dereferenced unchecked.
std::vector<ItemShape> ShapesOf(const TmFormula& formula, const std::vector<int>& positions)
{
    std::vector<ItemShape> shapes;
    for (const int position : positions) {
        const TFormulaItem& item = *formula.GetItem(position);
        shapes.push_back({item.Kind, item.Text, item.Rect, item.Sign ? item.Sign->Name : ""});
    }
    return shapes;
}

// Ctrl+C in one window, Ctrl+V in another that copied nothing: the items come over with their
// sign, as one paste step.
TEST_F(EditorClipboard, ItemsCopiedInOneWindowPasteInAnother)
{
    TFormFormula& first = Start();
    AddItem(first.Formula(), fkText, {10, 10, 40, 30}, kColorBlack, "x+1");
    TFormulaItem& sign = AddItem(first.Formula(), fkUser, {50, 10, 80, 30});
    sign.Sign = std::make_unique<TLibItem>(MakeSign("Sajat", 30));
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(kItemsMimeType));
    // Noted before the first window closes, since its formula goes with it. From then on only the
    // clipboard can supply the items.
    const std::vector<ItemShape> copied = ShapesOf(first.Formula(), {0, 1});
    window_.reset();

    TFormFormula& second = Start();
    // The second window has no copy of its own to fall back on, so whatever it pastes comes from
    // the clipboard.
    ASSERT_FALSE(second.Formula().CanPaste());
    PressKey(Qt::Key_V, Qt::ControlModifier);
    // A paste leaves its items selected, so the selection names exactly what came over. The boxes
    // are compared too: here the items keep their places.
    EXPECT_EQ(ShapesOf(second.Formula(), second.Formula().SelectedPositions()), copied);
    ASSERT_EQ(second.Formula().ItemCount(), 2);
    EXPECT_EQ(second.Formula().GetItem(1)->Sign->Width, 30) << "the sign drawn as in the first window";
    // Two items, but one step in the history, so a single undo takes both away.
    EXPECT_EQ(second.Session().History().Count(), 1);
    EXPECT_EQ(second.Session().History().UndoText(), QString::fromUtf8("beillesztés"));
}

// Ctrl+V takes the items of whichever window copied last: another window's when they are on the
// clipboard, this window's own when the clipboard holds them or something else.
TEST_F(EditorClipboard, PasteTakesTheItemsCopiedLast)
{
    TFormFormula& window = Start();
    AddItem(window.Formula(), fkText, {10, 10, 40, 30}, kColorBlack, "own");
    // The selection index counts from 1 while GetItem counts from 0, so this selects the item at
    // position 0.
    window.Formula().SetSelIndex(1);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    // A formula without a window; its text under the items' type is what a copy in another window
    // would leave on the clipboard.
    TmFormula other;
    AddItem(other, fkText, {100, 100, 140, 120}, kColorBlack, "other");
    const QByteArray otherItems = QByteArray::fromStdString(FormulaTextWithSigns(other, {}).Bytes());

    struct Step {
        const char* Name;
        std::function<void()> Clipboard;
        std::string Pasted;
    };
    // The steps build on each other: the last one pastes "own" after another window's items were
    // pasted, so the window's own copy must outlast that.
    const Step steps[] = {
        {"this window's copy", [] {}, "own"},
        {"another window's copy",
         [&] {
             // The clipboard takes ownership of the data, so it is created with new and not
             // deleted here.
             auto* data = new QMimeData;
             data->setData(kItemsMimeType, otherItems);
             QGuiApplication::clipboard()->setMimeData(data);
         },
         "other"},
        {"a text copied since", [] { QGuiApplication::clipboard()->setText("text"); }, "own"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Clipboard();
        PressKey(Qt::Key_V, Qt::ControlModifier);
        // Only the pasted item is selected after each paste, however many the sheet holds by then.
        const std::vector<int> pasted = window.Formula().SelectedPositions();
        ASSERT_EQ(pasted.size(), 1u);
        EXPECT_EQ(window.Formula().GetItem(pasted.front())->Text, step.Pasted);
    }
}

}  // namespace
