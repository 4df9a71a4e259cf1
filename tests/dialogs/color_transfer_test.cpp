/*
 * Checks how a colour leaves and enters the dialog: copying and pasting through the sample, by
 * double-click or by its menu, and picking from the screen with the eyedropper. ColorTransferTest
 * adds the sample's gestures to the dialog fixture, and ScreenPickTest builds on it with a made-up
 * screen. The clipboard is shared by the whole process, so SetUp empties it and the tests use it
 * both as input and as evidence. With the host's transfer flag set, copies stay inside the dialog
 * and the clipboard must keep its text.
 */
#include "color_dialog_fixture.h"

#include "support/colors.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

#include <vector>

namespace {

// Gives an empty string both for no text and for an empty text; a test that must tell them apart
// asks hasText() too.
QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

// Reaches the sample as a user does, so the tests cover the event handling as well as the copying.
class ColorTransferTest : public ColorDialogTest {
protected:
    void DoubleClickSample(Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseDClick(Controls().ImgSample, Qt::LeftButton, keys, QPoint(40, 7));
    }

    // Opens the sample's menu and clicks its item with the given text.
    void ChooseFromSampleMenu(const QString& item)
    {
        QLabel* sample = Controls().ImgSample;
        // The press comes before the menu request because the host's flag at the press decides
        // which menu appears.
        QTest::mousePress(sample, Qt::RightButton, {}, QPoint(40, 7));
        // QTest's right click does not bring a context-menu event with it, so the test sends one
        // itself, with the global position a menu opens at.
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(40, 7), sample->mapToGlobal(QPoint(40, 7)));
        QApplication::sendEvent(sample, &request);
        QTest::mouseRelease(sample, Qt::RightButton, {}, QPoint(40, 7));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == item) {
                // Clicking at the item's place goes through the menu's own mouse handling and
                // closes it, as a user's click does.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        FAIL() << "no menu item " << item.toStdString();
    }

    QMenu* ShownMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

// No key copies the hint's first field, Alt the second and Shift a picture filled with the colour.
TEST_F(ColorTransferTest, DoubleClickCopiesTheCodeTheKeysAskFor)
{
    Open(kColorLime);
    ASSERT_EQ(dialog_->SampleHint(), "$FF00 = 65280");
    DoubleClickSample();
    EXPECT_EQ(ClipboardText(), "$FF00");
    DoubleClickSample(Qt::AltModifier);
    EXPECT_EQ(ClipboardText(), "65280");
    DoubleClickSample(Qt::ShiftModifier);
    const QImage picture = QGuiApplication::clipboard()->image();
    ASSERT_EQ(picture.size(), QSize(100, 50));
    // Two opposite corners and the middle show that the fill reaches the edges, with no frame like
    // the sample's.
    for (QPoint at : {QPoint(0, 0), QPoint(50, 25), QPoint(99, 49)})
        EXPECT_EQ(picture.pixel(at), qRgb(0, 255, 0));
    // Ctrl wins over Alt and Shift: it pastes
    QGuiApplication::clipboard()->setText("navy");
    DoubleClickSample(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialog_->SelectedColor(), kColorNavy);
    // Alt wins over Shift
    DoubleClickSample(Qt::AltModifier | Qt::ShiftModifier);
    // Navy is 0x800000, blue being the high byte, which is 8388608 in decimal.
    EXPECT_EQ(ClipboardText(), "8388608");
}

// A copy takes its text from the hint, so a defined colour gives its C code and its negative
// number, and a system colour with an empty hint gives an empty text.
TEST_F(ColorTransferTest, CodesWithoutAHexHint)
{
    Open(-1);
    DoubleClickSample();
    EXPECT_EQ(ClipboardText(), "C0");
    DoubleClickSample(Qt::AltModifier);
    EXPECT_EQ(ClipboardText(), "-1");
    // a code copied from the hint pastes back as the same colour
    Open(-5);
    DoubleClickSample();
    EXPECT_EQ(ClipboardText(), "C4");
    // A new dialog with another colour shows that C4 comes back from the clipboard and not from
    // anything the old dialog kept.
    Open(kColorRed);
    DoubleClickSample(Qt::ControlModifier);
    EXPECT_EQ(dialog_->SelectedColor(), -5);
    EXPECT_EQ(dialog_->SampleHint(), "C4 = -5");

    Open(SystemColor(5));
    ASSERT_EQ(dialog_->SampleHint(), "");
    DoubleClickSample();
    // The copy did take place: it replaced the earlier C4 with a text that is empty.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasText());
    EXPECT_EQ(ClipboardText(), "");
    DoubleClickSample(Qt::AltModifier);
    EXPECT_EQ(ClipboardText(), "");
    // the picture shows the colour the system colour stands for
    DoubleClickSample(Qt::ShiftModifier);
    const ColorValue background = ResolveColor(SystemColor(5));
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(50, 25),
              qRgb(RedOf(background), GreenOf(background), BlueOf(background)));
}

// The menu offers the same copies as the double-click. Items are found by their whole built-in
// text.
TEST_F(ColorTransferTest, SampleMenuCopiesEveryKindAndPastes)
{
    Open(kColorRed);
    ChooseFromSampleMenu("Másolás decimálisan");
    EXPECT_EQ(ClipboardText(), "255");
    ChooseFromSampleMenu("Másolás hexadecimálisan");
    EXPECT_EQ(ClipboardText(), "$FF");
    ChooseFromSampleMenu("Másolás képként");
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(10, 10), qRgb(255, 0, 0));
    // After # the parts stand as red, green, blue, the reverse of the $ form, so this gives 0,
    // 128, 255.
    QGuiApplication::clipboard()->setText("#0080FF");
    ChooseFromSampleMenu("Beillesztés");
    EXPECT_EQ(dialog_->SelectedColor(), RgbColor(0, 128, 255));
}

// A pasted colour brings up the tab that suits it: RGB for names and # values, Defined for a C
// code. Spaces around a name do not matter.
TEST_F(ColorTransferTest, PastedTextSwitchesToTheRgbTab)
{
    Open(kColorRed);
    ClickTab(TFormColorSet::kTabHls);
    QGuiApplication::clipboard()->setText(" navy ");
    DoubleClickSample(Qt::ControlModifier);
    EXPECT_EQ(Tab(), TFormColorSet::kTabRgb);
    EXPECT_EQ(dialog_->SelectedColor(), 8388608);
    EXPECT_EQ(dialog_->SampleHint(), "$800000 = 8388608");
    EXPECT_EQ(EditValues(), (Triple{0, 0, 128}));

    QGuiApplication::clipboard()->setText("#FF8000");
    DoubleClickSample(Qt::ControlModifier);
    EXPECT_EQ(EditValues(), (Triple{255, 128, 0}));

    QGuiApplication::clipboard()->setText("C3");
    DoubleClickSample(Qt::ControlModifier);
    EXPECT_EQ(dialog_->SelectedColor(), -4);
    EXPECT_EQ(Tab(), TFormColorSet::kTabDefined);

    // Text that names no colour gives black; it does not leave the earlier colour in place.
    QGuiApplication::clipboard()->setText("no colour");
    DoubleClickSample(Qt::ControlModifier);
    EXPECT_EQ(dialog_->SelectedColor(), kColorBlack);
}

TEST_F(ColorTransferTest, PastedPictureGivesItsCentrePixelTextWins)
{
    Open(kColorRed);
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The centre of 5 by 3 is (2, 1) by whole division. The rest is white, so a pixel read
    // elsewhere would show.
    picture.setPixel(2, 1, qRgb(10, 20, 30));
    QGuiApplication::clipboard()->setImage(picture);
    DoubleClickSample(Qt::ControlModifier);
    EXPECT_EQ(dialog_->SelectedColor(), RgbColor(10, 20, 30));

    // The clipboard takes ownership of the data in setMimeData, so the test does not delete it.
    auto* both = new QMimeData;
    both->setImageData(picture);
    both->setText("yellow");
    QGuiApplication::clipboard()->setMimeData(both);
    DoubleClickSample(Qt::ControlModifier);
    EXPECT_EQ(dialog_->SelectedColor(), kColorYellow);
}

// With nothing to paste both the colour and the tab stay; data that is neither text nor picture
// counts as nothing.
TEST_F(ColorTransferTest, EmptyClipboardChangesNothing)
{
    Open(kColorRed);
    ClickTab(TFormColorSet::kTabHls);
    QGuiApplication::clipboard()->clear();
    DoubleClickSample(Qt::ControlModifier);
    EXPECT_EQ(dialog_->SelectedColor(), kColorRed);
    EXPECT_EQ(Tab(), TFormColorSet::kTabHls);

    auto* other = new QMimeData;
    other->setData("application/x-other", "red");
    QGuiApplication::clipboard()->setMimeData(other);
    DoubleClickSample(Qt::ControlModifier);
    EXPECT_EQ(dialog_->SelectedColor(), kColorRed);
}

// A nonzero byte 2337 keeps copies within the dialog. The word red on the clipboard is the
// witness: it must be neither pasted nor overwritten.
TEST_F(ColorTransferTest, HostTransferKeepsColoursInsideTheDialog)
{
    TFakeHostBlock host;
    host.Set(2337, 1);
    host_ = &host;
    QGuiApplication::clipboard()->setText("red");
    Open(kColorLime);
    DoubleClickSample(Qt::ControlModifier);  // a paste before any copy
    // Before any copy the dialog's own store holds 0, so pasting gives black in place of lime.
    EXPECT_EQ(dialog_->SelectedColor(), 0);

    dialog_->SetSelectedColor(kColorLime);
    // Shift would put a picture on the clipboard; here the colour itself is kept.
    DoubleClickSample(Qt::ShiftModifier);
    dialog_->SetSelectedColor(kColorBlue);
    ClickTab(TFormColorSet::kTabHls);
    DoubleClickSample(Qt::ControlModifier);
    EXPECT_EQ(dialog_->SelectedColor(), kColorLime);
    EXPECT_EQ(Tab(), TFormColorSet::kTabHls);  // no tab change within the dialog
    EXPECT_EQ(ClipboardText(), "red");

    QTest::mousePress(Controls().ImgSample, Qt::RightButton, {}, QPoint(40, 7));
    QTest::mouseRelease(Controls().ImgSample, Qt::RightButton, {}, QPoint(40, 7));
    dialog_->SetSelectedColor(SystemColor(5));
    ChooseFromSampleMenu("Másolás");
    dialog_->SetSelectedColor(kColorRed);
    ChooseFromSampleMenu("Beillesztés");
    // The inner copy keeps the system code whole, which the clipboard's texts could not do with an
    // empty hint.
    EXPECT_EQ(dialog_->SelectedColor(), SystemColor(5));
    EXPECT_EQ(ClipboardText(), "red");
}

// The dialog is opened with the flag clear and the flag is set later, so the second menu shows
// that it is read anew. The item text must match in full, which tells the host's short copy item
// from the longer clipboard ones.
TEST_F(ColorTransferTest, MenuFollowsTheHostFlagAtThePress)
{
    TFakeHostBlock host;
    host_ = &host;
    Open(kColorRed);
    ChooseFromSampleMenu("Másolás hexadecimálisan");  // flag clear: the clipboard menu
    EXPECT_EQ(ClipboardText(), "$FF");
    host.Set(2337, 7);
    ChooseFromSampleMenu("Másolás");
    // The second copy stayed inside the dialog, so the text of the first is still here.
    EXPECT_EQ(ClipboardText(), "$FF");
}

// Replaces the screen by a function of the position, so a picked colour tells which point was
// read, whatever the real screen shows.
class ScreenPickTest : public ColorTransferTest {
protected:
    void SetUp() override
    {
        ColorTransferTest::SetUp();
        // A screen whose pixels tell where they are.
        SetScreenPixelReader([this](QPoint global) -> std::optional<ColorValue> {
            reads_.push_back(global);
            return RgbColor(global.x(), global.y(), 99);
        });
    }

    QLabel* Picker() const { return Controls().ImgPicker; }
    // Uses the reader's own formula on the point in global coordinates, without adding to reads_.
    ColorValue PixelAt(QPoint local) const
    {
        const QPoint global = Picker()->mapToGlobal(local);
        return RgbColor(global.x(), global.y(), 99);
    }

    // The points asked for, in order; the size tells how often the screen was read.
    std::vector<QPoint> reads_;
};

TEST_F(ScreenPickTest, DraggingFromTheEyedropperTakesThePixelUnderThePointer)
{
    Open(kColorRed);
    QTest::mousePress(Picker(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    // The press starts the pick but reads no pixel yet.
    EXPECT_EQ(dialog_->SelectedColor(), kColorRed);
    // Points outside the picker count too, as the mouse stays with the widget that was pressed.
    QTest::mouseMove(Picker(), QPoint(-200, 40));
    EXPECT_EQ(dialog_->SelectedColor(), PixelAt({-200, 40}));
    EXPECT_EQ(EditValues()[2], 99);
    QTest::mouseMove(Picker(), QPoint(30, -60));
    EXPECT_EQ(dialog_->SelectedColor(), PixelAt({30, -60}));
    QTest::mouseRelease(Picker(), Qt::LeftButton, {}, QPoint(30, -60));
    EXPECT_EQ(dialog_->SelectedColor(), PixelAt({30, -60}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Two moves, two reads: neither the press nor the release reads the screen.
    EXPECT_EQ(reads_.size(), 2u);

    // moves without a pick read nothing
    QTest::mouseMove(Picker(), QPoint(8, 8));
    EXPECT_EQ(reads_.size(), 2u);
}

// The right button picks as well. Alt held at the release brings back the colour from before the
// press, together with its hint.
TEST_F(ScreenPickTest, AltAtTheReleaseCancelsThePick)
{
    Open(kColorRed);
    QTest::mousePress(Picker(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseMove(Picker(), QPoint(50, 50));
    ASSERT_EQ(dialog_->SelectedColor(), PixelAt({50, 50}));
    QTest::mouseRelease(Picker(), Qt::RightButton, Qt::AltModifier, QPoint(50, 50));
    EXPECT_EQ(dialog_->SelectedColor(), kColorRed);
    EXPECT_EQ(dialog_->SampleHint(), "$FF = 255");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ScreenPickTest, AClickOrAnUnreadableScreenKeepsTheColour)
{
    Open(kColorRed);
    QTest::mousePress(Picker(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(Picker(), QPoint(50, 50));
    QTest::mouseRelease(Picker(), Qt::LeftButton, {}, QPoint(50, 50));
    // Teal differs from the colour of the pick just ended, so a click that brought back old pick
    // data would show.
    dialog_->SetSelectedColor(kColorTeal);
    QTest::mouseClick(Picker(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialog_->SelectedColor(), kColorTeal);

    // A reader with no answer stands for a screen that cannot be read; the move must then leave
    // the colour alone.
    SetScreenPixelReader([](QPoint) { return std::nullopt; });
    QTest::mousePress(Picker(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(Picker(), QPoint(50, 50));
    EXPECT_EQ(dialog_->SelectedColor(), kColorTeal);
    QTest::mouseRelease(Picker(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(dialog_->SelectedColor(), kColorTeal);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Another button pressed and released during a pick is no new pick: the pick goes on, and
// its own release ends it with the cursor restored.
TEST_F(ScreenPickTest, ASecondButtonDuringAPickIsIgnored)
{
    Open(kColorRed);
    QTest::mousePress(Picker(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(Picker(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Picker(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseMove(Picker(), QPoint(40, 30));
    // The right button's release did not end the pick, as this later move still takes a pixel.
    EXPECT_EQ(dialog_->SelectedColor(), PixelAt({40, 30}));
    QTest::mouseRelease(Picker(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(dialog_->SelectedColor(), PixelAt({40, 30}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The second of two quick presses comes as a double-click, and starts a pick as any press does.
TEST_F(ScreenPickTest, APressReportedAsADoubleClickPicks)
{
    Open(kColorRed);
    QTest::mouseDClick(Picker(), Qt::LeftButton, {}, QPoint(5, 5));
    // The cursor proves that the pick has begun before any move.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    QTest::mouseMove(Picker(), QPoint(40, 30));
    QTest::mouseRelease(Picker(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(dialog_->SelectedColor(), PixelAt({40, 30}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Escape closes the dialog with the button still down, so no release comes to end the pick. The
// override cursor belongs to the whole application and would outlast the dialog if closing did not
// take it back.
TEST_F(ScreenPickTest, ClosingInTheMiddleOfAPickRestoresTheCursor)
{
    Open(kColorRed);
    QTest::mousePress(Picker(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    QTest::keyClick(Controls().ValueEdits[0], Qt::Key_Escape);
    EXPECT_EQ(dialog_->result(), 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
