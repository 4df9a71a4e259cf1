// The formula as a picture on the system clipboard: what export writes, pixel for pixel.
#include "editor_window_fixture.h"
#include "formula/formula_signs.h"
#include "formula/formula_source.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

using EditorClipboard = EditorWindowTest;

// QImage counts images of different pixel formats as unequal, so both sides are brought to one
// format before they are compared. RGB32 also leaves alpha out of the comparison.
QImage AsRgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST_F(EditorClipboard, CopyAsPictureHoldsWhatExportWrites)
{
    struct Case {
        const char* Name;
        ColorValue Second;  // one colour: black and white; two: colour
    };
    for (const Case& c : {Case{"one colour", kColorBlack}, Case{"two colours", 0x0000FF}}) {
        SCOPED_TRACE(c.Name);
        TFormFormula& window = Start();
        AddItem(window.Formula(), fkSumma, {10, 10, 40, 60});
        AddItem(window.Formula(), fkText, {45, 20, 80, 40}, c.Second, "x+1");
        window.Redraw();
        // Emptied first, so that a picture left by the pass before cannot pass for this one's.
        QGuiApplication::clipboard()->clear();
        PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // No fkBound item was added above, so a frame here can only come from the shortcut. The
        // export below then works on that same frame, which is why the two sizes can be compared.
        ASSERT_TRUE(window.Formula().HasFrame());  // fitted first, as export does
        const QImage copied = QGuiApplication::clipboard()->image();
        const QString exported = File(Slug(c.Name) + ".bmp");
        ASSERT_EQ(window.Formula().ExportBitmap(exported.toStdString(), -1), 0);
        const QImage written(exported);
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(copied.size(), written.size());
        EXPECT_EQ(AsRgb(copied), AsRgb(written));
        EXPECT_FALSE(window.Formula().CanPaste());  // the items' own copy is Ctrl+C's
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
    // Taken after the key press, because copying adds the fitted frame to the formula. Text made
    // before it would lack the frame and differ from what the pictures carry.
    const TextLines expected = FormulaTextWithSigns(window.Formula(), window.Signs());
    for (const char* format : {"image/png", "image/svg+xml"}) {
        SCOPED_TRACE(format);
        const QByteArray bytes = data->data(format);
        const FormulaSource source = FormulaSourceFromBytes(bytes.toStdString());
        EXPECT_EQ(source.Status, FormulaSourceStatus::Read) << source.Error;
        EXPECT_TRUE(source.FromPicture);
        // The comparison is byte for byte, so the order of the items and the line ends must
        // survive the way through the picture too.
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
    // The frame is 60 x 40, so a stored 2 gives 120 x 80 and a stored 4 gives 240 x 160, while 9
    // falls back to 60 x 40.
    for (const Case& c : {Case{2, true, 2}, Case{4, false, 4}, Case{9, false, 1}}) {
        SCOPED_TRACE(c.StoredScale);
        {
            // The settings are written, and the store closed by the end of the block, before the
            // window starts.
            TSettingsStore store = UserKey();
            store.WriteInteger("Export_Scale", c.StoredScale);
            store.WriteBool("Export_Transparent", c.Transparent);
        }
        TFormFormula& window = Start();
        // An explicit frame fixes the picture's size. The line lies inside it and leaves the
        // corner (0, 0) bare, where the alpha is read below.
        AddItem(window.Formula(), fkBound, {0, 0, 60, 40});
        AddItem(window.Formula(), fkHLine, {10, 10, 50, 20});
        PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        const QImage png = QImage::fromData(data->data("image/png"), "PNG");
        EXPECT_EQ(png.size(), QSize(60, 40) * c.Scale);
        // 96 dots per inch are about 3779.5 per metre. The density grows with the scale, so the
        // picture keeps its physical size. QImage holds whole numbers here, hence the tolerance of
        // 1.
        EXPECT_NEAR(png.dotsPerMeterX(), 3779.5 * c.Scale, 1);
        EXPECT_EQ(qAlpha(png.pixel(0, 0)), c.Transparent ? 0 : 255);
        EXPECT_TRUE(data->data("image/svg+xml").contains(R"(viewBox="0 0 60 40")"));
        window_.reset();
    }
}

TEST_F(EditorClipboard, AnEmptyFormulaPutsNothingThere)
{
    Start();
    // The text stands in for whatever the user copied earlier. It must outlive the shortcut, and
    // the item count of 0 shows that no frame was added to the empty formula either.
    QGuiApplication::clipboard()->setText("kept");
    PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(Window().Formula().ItemCount(), 0);
}

}  // namespace
