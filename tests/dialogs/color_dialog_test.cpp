/*
 * Drives the colour dialog with simulated mouse and key input and checks that the reported colour,
 * its hint, the edits, the sliders and the sample agree. Create makes a dialog without showing it,
 * while Open also fills the style list, sets a colour and shows it. Each call replaces the
 * previous dialog, so control pointers taken earlier go stale, and a host block must be set before
 * it. Colour values keep red in the low byte: 255 is red and $FF00, 65280, is lime. Negative
 * values are codes: -1 is defined colour C0, and $80000005, read as signed, is a system colour.
 */
#include "color_dialog_fixture.h"

#include "common/temp_config_dirs.h"
#include "dialogs/color_hint.h"
#include "dialogs/shape.h"
#include "platform/qt_canvas.h"
#include "support/color_field.h"
#include "support/colors.h"
#include "support/spin_button.h"
#include "support/timer_speed_button.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

namespace {

// Reads the label's own pixmap rather than the screen, and rebuilds the value with RgbColor
// because QRgb keeps red and blue in the opposite places. The point must lie inside the pixmap.
ColorValue SamplePixel(const TColorSetControls& controls, int x, int y)
{
    const QRgb pixel = controls.ImgSample->pixmap().toImage().pixel(x, y);
    return RgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

ColorValue RgbOf(const QColor& color) { return RgbColor(color.red(), color.green(), color.blue()); }

TEST_F(ColorDialogTest, CreatedWithBlackOnTheRgbTab)
{
    // Create alone, without Open, so the checks see the dialog's starting state before any colour
    // is set or a style list is filled.
    TFormColorSet& dialog = Create();
    EXPECT_EQ(dialog.size(), QSize(360, 122));
    EXPECT_EQ(dialog.windowTitle(), "Színbeállítás");
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.font().family(), "Arial");
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    EXPECT_EQ(dialog.SelectedColor(), 0);
    EXPECT_TRUE(dialog.FreeColorMode());
    EXPECT_EQ(dialog.SampleHint(), "$0 = 0");
    const TColorSetControls& controls = Controls();
    EXPECT_EQ(controls.TabColorSystem->tabText(2), "Definiált színek");
    EXPECT_EQ(controls.Label2->text(), "Alapszínek:");
    EXPECT_EQ(controls.Label1->text(), "Szín stílusok:");
    EXPECT_EQ(controls.btnOk->toolTip(), "OK");
    EXPECT_EQ(controls.btnCancel->toolTip(), "Mégsem");
    // The button shows a picture, so its caption appears only as the tool tip.
    EXPECT_TRUE(controls.btnOk->text().isEmpty());
    EXPECT_TRUE(controls.btnOk->isEnabled());
    EXPECT_EQ(controls.ValueEdits[0]->toolTip(), "vörös színösszetevő");
    EXPECT_EQ(controls.ValueSliders[2]->toolTip(), "kék színösszetevő");
    EXPECT_EQ(controls.ValueSliders[0]->tickInterval(), 26);
    EXPECT_EQ(controls.mColor->geometry(), QRect(2, 2, 123, 86));
    EXPECT_EQ(controls.PanelColorSet->geometry(), QRect(5, 5, 305, 115));
    EXPECT_EQ(controls.TabColorSystem->width(), 168);
    EXPECT_EQ(controls.ValueSliders[1]->width(), 95);
    EXPECT_EQ(controls.coDefColors->width(), 150);
    EXPECT_EQ(controls.coDefColors->count(), 0);
}

TEST_F(ColorDialogTest, TextsComeFromTheLanguageFile)
{
    TempConfigDirs config;
    QTemporaryDir program;
    QFile file(program.path() + "/Tovira2_H.lng");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The ampersands in keys 11 and 12 mark shortcut letters; the tool tips checked below must
    // come out without them.
    file.write(
        "2300=Colour\r\n122=Defined\r\n124=Base colours:\r\n125=Styles:\r\n11=&Accept\r\n12=&Cancel\r\n"
        "154=red part\r\n157=hue\r\n");
    file.close();
    InitLanguage(program.path() + "/");
    Open(kColorRed);
    const TColorSetControls& controls = Controls();
    EXPECT_EQ(dialog_->windowTitle(), "Colour");
    EXPECT_EQ(controls.TabColorSystem->tabText(2), "Defined");
    EXPECT_EQ(controls.Label2->text(), "Base colours:");
    EXPECT_EQ(controls.Label1->text(), "Styles:");
    EXPECT_EQ(controls.btnOk->toolTip(), "Accept");
    EXPECT_EQ(controls.btnCancel->toolTip(), "Cancel");
    EXPECT_EQ(controls.ValueEdits[0]->toolTip(), "red part");
    // The three rows are shared by both colour systems, so changing the tab gives the same edit
    // another tool tip.
    ClickTab(TFormColorSet::kTabHls);
    EXPECT_EQ(controls.ValueEdits[0]->toolTip(), "hue");
    // The file above has no text for this row, so the built-in one stays.
    EXPECT_EQ(controls.ValueSliders[1]->toolTip(), "Fényerő");
}

TEST_F(ColorDialogTest, PureRedShowsOnBothTabs)
{
    Open(kColorRed);
    const TColorSetControls& controls = Controls();
    EXPECT_EQ(EditValues(), (Triple{255, 0, 0}));
    EXPECT_EQ(SliderValues(), (Triple{255, 0, 0}));
    EXPECT_EQ(dialog_->SampleHint(), "$FF = 255");
    EXPECT_EQ(SamplePixel(controls, 50, 7), kColorRed);
    EXPECT_EQ(SamplePixel(controls, 0, 0), kColorBlack);  // the frame
    EXPECT_EQ(SamplePixel(controls, 98, 14), kColorBlack);
    EXPECT_EQ(controls.ValueLabels[0]->text(), "&R:");

    ClickTab(TFormColorSet::kTabHls);
    // The HLS values run from 0 to 240: pure red has hue 0, half luminance, 120, and full
    // saturation, 240.
    EXPECT_EQ(EditValues(), (Triple{0, 120, 240}));
    EXPECT_EQ(SliderValues(), (Triple{0, 120, 240}));
    EXPECT_EQ(controls.ValueEdits[1]->MaxValue(), 240);
    EXPECT_EQ(controls.ValueSliders[1]->maximum(), 240);
    EXPECT_EQ(controls.ValueSliders[1]->tickInterval(), 24);
    EXPECT_EQ(controls.ValueLabels[2]->text(), "&S:");
    EXPECT_EQ(controls.ValueEdits[2]->toolTip(), "Telítettség");
    // Changing the tab converts only what is shown; the colour itself must survive the trip to HLS
    // and back unchanged.
    EXPECT_EQ(dialog_->SelectedColor(), kColorRed);

    ClickTab(TFormColorSet::kTabRgb);
    EXPECT_EQ(EditValues(), (Triple{255, 0, 0}));
    EXPECT_EQ(controls.ValueSliders[0]->maximum(), 255);

    ClickTab(TFormColorSet::kTabDefined);
    EXPECT_EQ(controls.NoteBook->currentIndex(), 1);
    // The spectrum rests on this tab even though the colour is still a free one.
    EXPECT_FALSE(controls.mColor->isEnabled());
    EXPECT_EQ(dialog_->SelectedColor(), kColorRed);
}

TEST_F(ColorDialogTest, HlsValuesTypedMakeTheColour)
{
    Open(kColorRed);
    ClickTab(TFormColorSet::kTabHls);
    // Hue 80 is a third of the 240 circle, which is green; with luminance 120 and saturation 240
    // it gives $FF00, or 65280.
    TypeInto(0, "80");
    TypeInto(1, "120");
    TypeInto(2, "240");
    EXPECT_EQ(dialog_->SelectedColor(), 65280);
    EXPECT_EQ(dialog_->SampleHint(), "$FF00 = 65280");
    EXPECT_EQ(SliderValues(), (Triple{80, 120, 240}));
    EXPECT_EQ(SamplePixel(Controls(), 50, 7), kColorLime);
}

TEST_F(ColorDialogTest, ANumberBeyondTheBoundActsWithItsLowByteUntilLeft)
{
    Open(kColorBlack);
    TypeInto(0, "300");
    // 300 is $12C, and its low byte $2C is 44. The slider cannot pass its maximum, so it stands at
    // 255 while the colour is 44.
    EXPECT_EQ(dialog_->SelectedColor(), 44);
    EXPECT_EQ(dialog_->SampleHint(), "$2C = 44");
    EXPECT_EQ(Controls().ValueSliders[0]->value(), 255);
    // Leaving the edit clamps the number to 255, and the colour follows the corrected text.
    QTest::keyClick(Controls().ValueEdits[0], Qt::Key_Tab);
    EXPECT_EQ(Controls().ValueEdits[0]->text(), "255");
    EXPECT_EQ(dialog_->SelectedColor(), 255);
}

// A click on the tab strip leaves the edit as Tab does: its number is clamped before the tab
// changes.
TEST_F(ColorDialogTest, AClickOnTheTabStripClampsANumberBeyondTheBound)
{
    for (const int tab : {TFormColorSet::kTabHls, TFormColorSet::kTabDefined}) {
        SCOPED_TRACE(tab);
        Open(kColorBlack);
        TypeInto(0, "300");
        ClickTab(tab);
        // The clamped 300 gives 255, which is red; had the tab changed without the clamp, the
        // colour would still be 44.
        EXPECT_EQ(dialog_->SelectedColor(), kColorRed);
        // The edits must be back on RGB before their numbers can be compared with red, green and
        // blue.
        ClickTab(TFormColorSet::kTabRgb);
        EXPECT_EQ(EditValues(), (Triple{255, 0, 0}));
    }
}

TEST_F(ColorDialogTest, EnterInAValueEditConfirms)
{
    for (size_t row = 0; row < 3; ++row) {
        Open(kColorBlack);
        // exec blocks, so the typing is queued beforehand and runs once its event loop starts. If
        // Enter does nothing, done(2) ends the loop, and the test fails instead of hanging.
        QTimer::singleShot(0, dialog_.get(), [this, row] {
            TypeInto(row, "9");
            QTest::keyClick(Controls().ValueEdits[row], Qt::Key_Return);
            if (dialog_->isVisible())
                dialog_->done(2);  // Enter did not confirm
        });
        EXPECT_EQ(dialog_->exec(), 1) << row;
        EXPECT_EQ(Controls().ValueEdits[row]->text(), "9");
    }
}

// The value edits come first and the first has the focus; OK and Cancel come last.
TEST_F(ColorDialogTest, OpensOnTheFirstValueAndTabEndsAtOkAndCancel)
{
    Open(kColorBlack);
    const TColorSetControls& c = Controls();
    EXPECT_EQ(QApplication::focusWidget(), c.ValueEdits[0]);
    std::vector<QWidget*> order;
    // Six presses make the full circle: two edits, the tab strip, OK, Cancel and the first edit
    // again. The sliders are not among the stops.
    for (int step = 0; step < 6; ++step) {
        // Each press goes to the widget that has the focus at that moment, so the walk goes on
        // from where the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> expected = {c.ValueEdits[1], c.ValueEdits[2], c.TabColorSystem,
                                            c.btnOk,         c.btnCancel,     c.ValueEdits[0]};
    EXPECT_EQ(order, expected);
}

TEST_F(ColorDialogTest, SpinArrowsAndSlidersChangeTheColour)
{
    Open(RgbColor(10, 20, 30));
    QTest::mouseClick(Controls().ValueEdits[1]->SpinButton()->UpButton(), Qt::LeftButton);
    // One click on the arrow adds one to green, 20 to 21, and leaves the other two values alone.
    EXPECT_EQ(dialog_->SelectedColor(), RgbColor(10, 21, 30));

    QSlider* blue = Controls().ValueSliders[2];
    // The middle button moves the handle straight to the pointer. Three quarters of 255 is about
    // 191, but the handle's size shifts the exact value, so the test asks for more than 150 and
    // then works with the level it finds.
    QTest::mouseClick(blue, Qt::MiddleButton, {}, QPoint(blue->width() * 3 / 4, blue->height() / 2));
    const int level = blue->value();
    EXPECT_GT(level, 150);
    EXPECT_EQ(EditValues(), (Triple{10, 21, level}));
    EXPECT_EQ(dialog_->SelectedColor(), RgbColor(10, 21, level));
    EXPECT_EQ(dialog_->SampleHint(), HexColorHint(RgbColor(10, 21, level)));
}

TEST_F(ColorDialogTest, SystemColourLeftAloneComesBackExactly)
{
    const ColorValue window = SystemColor(5);
    Open(window);
    // With no style list to hold the system colour, the hint stays empty.
    EXPECT_EQ(dialog_->SampleHint(), "");
    // The edits show the red, green and blue that the code stands for, while the dialog goes on
    // holding the code itself.
    const ColorValue background = ResolveColor(window);
    EXPECT_EQ(EditValues(), (Triple{RedOf(background), GreenOf(background), BlueOf(background)}));
    EXPECT_EQ(Tab(), TFormColorSet::kTabRgb);
    QTest::mouseClick(Controls().btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog_->result(), 1);
    // The code comes back, not the resolved colour: $80000005 as a signed 32-bit number.
    EXPECT_EQ(dialog_->SelectedColor(), -2147483643);
}

TEST_F(ColorDialogTest, DefinedColourCodeOpensTheDefinedTab)
{
    Open(-1);
    // A defined-colour code opens this tab even when the style list is empty, unlike a system
    // colour.
    EXPECT_EQ(Tab(), TFormColorSet::kTabDefined);
    EXPECT_EQ(dialog_->SampleHint(), "C0 = -1");
    const ColorValue resolved = ResolveColor(-1);
    EXPECT_EQ(EditValues(), (Triple{RedOf(resolved), GreenOf(resolved), BlueOf(resolved)}));
    QTest::mouseClick(Controls().btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog_->result(), 1);
    EXPECT_EQ(dialog_->SelectedColor(), -1);
}

TEST_F(ColorDialogTest, BaseColoursAnswerAnyButton)
{
    Open(kColorRed);
    ClickTab(TFormColorSet::kTabDefined);
    const auto& shapes = Controls().BaseShapes;
    const std::array<ColorValue, 16> expected = {
        kColorBlack,  kColorGreen, kColorNavy,   kColorTeal,   kColorGray, kColorLime,   kColorBlue,    kColorAqua,
        kColorMaroon, kColorOlive, kColorPurple, kColorSilver, kColorRed,  kColorYellow, kColorFuchsia, kColorWhite};
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Even positions get the left button and odd ones the right, so both are tried across the
        // sixteen shapes.
        QTest::mouseClick(shapes[i], i % 2 ? Qt::RightButton : Qt::LeftButton);
        EXPECT_EQ(dialog_->SelectedColor(), expected[i]) << i;
        EXPECT_EQ(dialog_->SampleHint(), HexColorHint(expected[i])) << i;
    }
    // The loop ends on white, $FFFFFF; the click below then checks the way back from the highest
    // value to 0.
    EXPECT_EQ(dialog_->SelectedColor(), 16777215);
    QTest::mouseClick(shapes[0], Qt::LeftButton);
    EXPECT_EQ(dialog_->SelectedColor(), 0);
    EXPECT_EQ(shapes[8]->geometry(), QRect(8, 34, 17, 12));
}

TEST_F(ColorDialogTest, DraggingOnTheFieldWithTheLeftButtonFollowsThePointer)
{
    Open(kColorBlack);
    TmColor* field = Controls().mColor;
    const QImage& spectrum = field->Spectrum();
    // Expected colours are read from the field's own picture at the pointer's coordinates, so the
    // test does not depend on how the spectrum is calculated.
    auto pixel = [&](QPoint at) { return RgbOf(QColor(spectrum.pixel(at))); };

    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(20, 40));
    EXPECT_EQ(dialog_->SelectedColor(), pixel({20, 40}));
    QTest::mouseMove(field, QPoint(80, 30));
    EXPECT_EQ(dialog_->SelectedColor(), pixel({80, 30}));
    const ColorValue last = pixel({80, 30});
    QTest::mouseMove(field, QPoint(0, 30));  // outside the picture: the last colour again
    EXPECT_EQ(dialog_->SelectedColor(), last);
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(0, 30));
    // The button is up again, so this move must not change the colour.
    QTest::mouseMove(field, QPoint(100, 70));
    EXPECT_EQ(dialog_->SelectedColor(), last);
    QTest::mouseClick(field, Qt::RightButton, {}, QPoint(100, 70));
    EXPECT_EQ(dialog_->SelectedColor(), last);
    // the second of two quick presses comes as a double-click, and counts as a press
    QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(dialog_->SelectedColor(), pixel({60, 20}));
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(60, 20));
    const ColorValue doubled = pixel({60, 20});
    EXPECT_EQ(dialog_->SelectedColor(), doubled);
    // The HLS edits are compared with a direct conversion of the chosen colour, in row order: hue,
    // luminance, saturation.
    const HlsTriple hls = RGBToHLS(doubled);
    ClickTab(TFormColorSet::kTabHls);
    EXPECT_EQ(EditValues(), (Triple{hls.Hue, hls.Luminance, hls.Saturation}));
}

TEST_F(ColorDialogTest, EscapeAndCancelReturnTwoOkReturnsOne)
{
    Open(kColorRed);
    // The action is queued before exec, which returns only once the dialog closes. The same dialog
    // runs three times, so a result must not linger from the run before.
    QTimer::singleShot(0, dialog_.get(), [this] { QTest::keyClick(Controls().ValueEdits[0], Qt::Key_Escape); });
    EXPECT_EQ(dialog_->exec(), 2);
    QTimer::singleShot(0, dialog_.get(), [this] { QTest::mouseClick(Controls().btnCancel, Qt::LeftButton); });
    EXPECT_EQ(dialog_->exec(), 2);
    QTimer::singleShot(0, dialog_.get(), [this] { QTest::mouseClick(Controls().btnOk, Qt::LeftButton); });
    EXPECT_EQ(dialog_->exec(), 1);
}

TEST_F(ColorDialogTest, HostDecidesWhetherOkConfirms)
{
    TFakeHostBlock host;
    host_ = &host;
    // $FD is 1111 1101 in binary: bit 1 alone is clear, which shows that no other bit of the byte
    // enables OK.
    host.Set(901, 0xFD);  // every bit but bit 1
    Open(kColorRed);
    EXPECT_FALSE(Controls().btnOk->isEnabled());
    // With OK disabled, Enter must leave the dialog open; Escape below still closes it with 2.
    QTest::keyClick(Controls().ValueSliders[0], Qt::Key_Return);
    EXPECT_TRUE(dialog_->isVisible());
    QTest::keyClick(Controls().ValueSliders[0], Qt::Key_Escape);
    EXPECT_EQ(dialog_->result(), 2);

    // The value 2 is bit 1 alone. The block is changed first and the dialog opened anew, so the
    // new one starts with the changed byte.
    host.Set(901, 2);
    Open(kColorRed);
    EXPECT_TRUE(Controls().btnOk->isEnabled());
    QTest::keyClick(Controls().ValueSliders[0], Qt::Key_Return);
    EXPECT_EQ(dialog_->result(), 1);
}

TEST_F(ColorDialogTest, StyleListFollowsTheKindOfColour)
{
    Open(-1, kStyleEntries);
    // Positions count the headings too: C0 stands third in the list, at index 2.
    EXPECT_EQ(Controls().coDefColors->currentIndex(), 2);
    EXPECT_EQ(Tab(), TFormColorSet::kTabDefined);

    Open(SystemColor(5), kStyleEntries);
    EXPECT_EQ(Controls().coDefColors->currentIndex(), 5);
    // An entry of the list holds this system colour, so the dialog opens on the defined tab with a
    // hint; with an empty list it opens on RGB without one.
    EXPECT_EQ(Tab(), TFormColorSet::kTabDefined);
    EXPECT_EQ(dialog_->SampleHint(), "$80000005 = -2147483643");

    Open(kColorRed, kStyleEntries);
    EXPECT_EQ(Controls().coDefColors->currentIndex(), 0);
    Open(SystemColor(15), kStyleEntries);  // no entry holds it
    // With no matching entry the list falls back to the free colour at position 0, and the tab
    // stays on RGB.
    EXPECT_EQ(Controls().coDefColors->currentIndex(), 0);
    EXPECT_EQ(Tab(), TFormColorSet::kTabRgb);
    EXPECT_EQ(dialog_->SampleHint(), "");
}

TEST_F(ColorDialogTest, StyleEntryRestsTheFreeColourControlsUntilAFreeColourReturns)
{
    Open(kColorRed, kStyleEntries);
    // ChooseStyle clicks the list itself, so the page that holds it has to be in front first.
    ClickTab(TFormColorSet::kTabDefined);
    const TColorSetControls& controls = Controls();
    ChooseStyle(3);  // C1: the defined-colour code -2
    // Choosing "$FF00#C1: zöld" gives the code of C1, not the $FF00 written in the entry.
    EXPECT_EQ(dialog_->SelectedColor(), -2);
    EXPECT_EQ(dialog_->SampleHint(), "C1 = -2");
    EXPECT_FALSE(dialog_->FreeColorMode());
    EXPECT_FALSE(controls.mColor->isEnabled());
    EXPECT_FALSE(controls.ValueEdits[1]->isEnabled());
    EXPECT_FALSE(controls.ValueSliders[1]->isEnabled());
    EXPECT_FALSE(controls.BaseShapes[4]->isEnabled());
    EXPECT_FALSE(controls.ImgPicker->isEnabled());
    // The shadows are hidden along with the resting controls and return with the free colour.
    EXPECT_TRUE(controls.ValueShadows[0]->isHidden());
    EXPECT_TRUE(controls.coDefColors->isEnabled());
    EXPECT_EQ(controls.ValueLabels[0]->palette().color(QPalette::WindowText), ToQColor(SystemColor(17)));

    ChooseStyle(4);  // a heading takes the entry after it
    // Position 4 is a heading, so the entry at 5 is taken, with its code $80000005.
    EXPECT_EQ(dialog_->SelectedColor(), -2147483643);
    EXPECT_FALSE(dialog_->FreeColorMode());

    ChooseStyle(0);  // the free colour
    // The free colour starts from what the last style looked like, here the resolved system colour
    // 5, and not from the red the dialog was opened with.
    EXPECT_EQ(dialog_->SelectedColor(), ResolveColor(SystemColor(5)));
    EXPECT_TRUE(dialog_->FreeColorMode());
    EXPECT_TRUE(controls.BaseShapes[4]->isEnabled());
    EXPECT_FALSE(controls.ValueShadows[0]->isHidden());
    EXPECT_EQ(controls.ValueLabels[0]->palette().color(QPalette::WindowText), ToQColor(SystemColor(8)));
}

TEST_F(ColorDialogTest, UnreadableOrMissingStyleEntries)
{
    Open(kColorRed, {"Szabad szín", "$zz#Rossz", "Utolsó fejléc"});
    ClickTab(TFormColorSet::kTabDefined);
    ChooseStyle(1);
    // "$zz" is no hexadecimal number and counts as 0, yet the entry is still taken as a style, so
    // free colour mode ends.
    EXPECT_EQ(dialog_->SelectedColor(), 0);
    EXPECT_FALSE(dialog_->FreeColorMode());
    // Goes back to free colour mode first, so that the last check can show the heading leaves that
    // mode alone.
    ChooseStyle(0);
    ChooseStyle(2);  // a heading with nothing after it chooses nothing
    EXPECT_EQ(dialog_->SelectedColor(), 0);
    EXPECT_TRUE(dialog_->FreeColorMode());
}

}  // namespace
