/*
 * Tests a number edit with built-in arrow buttons, driven by setters and by simulated keys and
 * clicks. Typed text stays as it is while the edit has the focus and is clamped to the bounds when
 * the focus leaves. Steps by key and by button follow the same rules. The fixture adds a second
 * edit to move the focus to, and the beeps counted by its base class show which keys were refused.
 */
#include "support/int_edit.h"

#include "control_test_support.h"
#include "support/spin_button.h"
#include "support/timer_speed_button.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>

#include <algorithm>
#include <climits>

namespace {

class IntEditTest : public ControlWindowTest {
protected:
    void SetUp() override
    {
        // Goes first, because it installs the beep handler and sizes the window.
        ControlWindowTest::SetUp();
        edit_ = new TIntEdit(&window_);
        edit_->setGeometry(10, 10, 80, 25);
        // Made after the number edit, so that Tab leads from there to here.
        other_ = new QLineEdit(&window_);
        other_->setGeometry(10, 60, 80, 25);
        // Comes last, so that both edits are shown with the window, which must be active for them
        // to take the keyboard focus.
        ShowWindow();
    }

    // Types into the edit as the user does, entering it with the mouse.
    void TypeAfterClearing(const QString& keys)
    {
        // The point lies near the left edge, away from the arrows at the right. A click only sets
        // the caret, so the old text is selected separately.
        QTest::mouseClick(edit_, Qt::LeftButton, {}, QPoint(5, 10));
        edit_->selectAll();
        QTest::keyClick(edit_, Qt::Key_Delete);
        QTest::keyClicks(edit_, keys);
    }

    // Tab takes the focus away, and that is what sets off the clamping.
    void Leave() { QTest::keyClick(edit_, Qt::Key_Tab); }

    TIntEdit* edit_ = nullptr;
    QLineEdit* other_ = nullptr;
};

TEST_F(IntEditTest, ValueReadsIntegerTextOrTheLowerBound)
{
    edit_->SetMinValue(10);
    edit_->SetMaxValue(20);
    struct Case {
        const char* Text;
        int32_t Value;
    };
    // "300" and "-3" lie outside 10 to 20 and still come back unchanged, since reading does not
    // clamp. Only text that is no 32-bit integer gives the lower bound.
    const Case cases[] = {{"15", 15},  {"300", 300}, {" 7", 7},   {"-3", -3},  {"$FF", 255}, {"", 10},
                          {"12 ", 10}, {"1,5", 10},  {"1.5", 10}, {"abc", 10}, {"+", 10},    {"99999999999", 10}};
    for (const Case& c : cases) {
        edit_->setText(c.Text);
        EXPECT_EQ(edit_->Value(), c.Value) << c.Text;
    }
}

TEST_F(IntEditTest, WritingClampsUnlessTheBoundsAreEqual)
{
    EXPECT_EQ(edit_->text(), "0");
    // Bounds of 0 and 255 turn -5 into 0 and 300 into 255. Setting the maximum back to 0 makes the
    // bounds equal, which switches clamping off, so -7 is kept.
    edit_->SetMaxValue(255);
    edit_->SetValue(-5);
    EXPECT_EQ(edit_->text(), "0");
    edit_->SetValue(300);
    EXPECT_EQ(edit_->text(), "255");
    edit_->SetMaxValue(0);
    edit_->SetValue(-7);
    EXPECT_EQ(edit_->text(), "-7");
    edit_->SetValue(INT_MIN);
    EXPECT_EQ(edit_->Value(), INT_MIN);
}

TEST_F(IntEditTest, LeavingClampsWhatWasTyped)
{
    edit_->setLocale(QLocale(QLocale::Hungarian));  // the decimal separator is a comma
    struct Case {
        int32_t Max;
        const char* Typed;
        const char* Left;
    };
    const Case cases[] = {
        {255, "300", "255"}, {255, "-4", "0"},    {255, "17", "17"},
        {0, "-7", "-7"},     {255, "1,5", "1,5"},  // reads as the lower bound, which needs no clamping
        {255, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        edit_->SetMaxValue(c.Max);
        TypeAfterClearing(c.Typed);
        // Checked before leaving: "300" must still stand here and become "255" only through Tab.
        EXPECT_EQ(edit_->text(), c.Typed);
        Leave();
        // Without the move of focus the next check would say nothing about clamping.
        EXPECT_TRUE(other_->hasFocus());
        EXPECT_EQ(edit_->text(), c.Left);
    }
    EXPECT_EQ(beeps_, 0);
}

TEST_F(IntEditTest, RefusesKeysThatMakeNoNumber)
{
    // Keys are judged one at a time, not by the text they make. The "a" and the "x" are refused
    // with a beep each, but "+" is let through although "-12+" is no number.
    TypeAfterClearing("-12a+x");
    EXPECT_EQ(edit_->text(), "-12+");
    EXPECT_EQ(beeps_, 2);
    // Enter types nothing and is no refused key: it is left to the dialog's default button
    QTest::keyClick(edit_, Qt::Key_Return);
    QTest::keyClick(edit_, Qt::Key_Enter);
    EXPECT_EQ(beeps_, 2);
    EXPECT_EQ(edit_->text(), "-12+");
    // Backspace removes the "+", then Home and Delete remove the "-". Editing keys do not beep.
    QTest::keyClick(edit_, Qt::Key_Backspace);
    QTest::keyClick(edit_, Qt::Key_Home);
    QTest::keyClick(edit_, Qt::Key_Delete);
    EXPECT_EQ(edit_->text(), "12");
    EXPECT_EQ(beeps_, 2);
}

TEST_F(IntEditTest, ArrowsStepByTheIncrementWithinTheBounds)
{
    // From 0 the steps of 5 give 5 and 10, then 12 because 15 is above the maximum. Downwards they
    // give 7 and 2, then 0 because -3 is below the minimum.
    edit_->SetMaxValue(12);
    edit_->SetIncrement(5);
    edit_->setFocus();
    QTest::keyClick(edit_, Qt::Key_Up);
    EXPECT_EQ(edit_->text(), "5");
    QTest::mouseClick(edit_->SpinButton()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(edit_->text(), "10");
    QTest::keyClick(edit_, Qt::Key_Up);
    EXPECT_EQ(edit_->text(), "12");
    QTest::mouseClick(edit_->SpinButton()->DownButton(), Qt::LeftButton);
    EXPECT_EQ(edit_->text(), "7");
    QTest::keyClick(edit_, Qt::Key_Down);
    QTest::keyClick(edit_, Qt::Key_Down);
    EXPECT_EQ(edit_->text(), "0");
    // an unreadable text steps from the lower bound
    edit_->setText("x");
    QTest::keyClick(edit_, Qt::Key_Up);
    EXPECT_EQ(edit_->text(), "5");
    EXPECT_EQ(beeps_, 0);
}

TEST_F(IntEditTest, StepsStopAtTheEndsOfTheNumberRange)
{
    edit_->SetIncrement(10);
    // Three below the end with a step of 10: the sum doesn't fit 32 bits and must stop at INT_MAX
    // rather than wrap to a negative number.
    edit_->SetValue(INT_MAX - 3);
    edit_->StepUp();
    EXPECT_EQ(edit_->Value(), INT_MAX);
    edit_->SetValue(INT_MIN + 3);
    edit_->StepDown();
    EXPECT_EQ(edit_->Value(), INT_MIN);
    // Stepping down by INT_MIN means adding 2147483648, one more than INT_MAX. The negated
    // increment doesn't fit 32 bits either, so the step needs a wider type or a check.
    edit_->SetIncrement(INT_MIN);
    edit_->SetValue(0);
    edit_->StepDown();
    EXPECT_EQ(edit_->Value(), INT_MAX);
}

TEST_F(IntEditTest, WithoutTheEditorOnlyTheArrowsChangeTheNumber)
{
    edit_->SetEditorEnabled(false);
    edit_->setText("42");
    edit_->setFocus();
    edit_->selectAll();
    // The digit and Backspace are refused with one beep each, which makes the two counted below.
    QTest::keyClicks(edit_, "7");
    QTest::keyClick(edit_, Qt::Key_Backspace);
    EXPECT_EQ(beeps_, 2);
    EXPECT_EQ(edit_->text(), "42");

    // The clipboard holds another number, so a paste that got through would show. Paste, cut and
    // Delete are dropped without a beep: the count is still 2 at the end.
    QGuiApplication::clipboard()->setText("99");
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    edit_->selectAll();
    QTest::keyClick(edit_, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(edit_, Qt::Key_Delete);
    EXPECT_EQ(edit_->text(), "42");

    // The arrows still work, one by key and one by button, from 42 to 44.
    QTest::keyClick(edit_, Qt::Key_Up);
    QTest::mouseClick(edit_->SpinButton()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(edit_->text(), "44");
    EXPECT_EQ(beeps_, 2);
}

TEST_F(IntEditTest, WithTheEditorPasteAndCutWork)
{
    // The counterpart of the test before: with the editor on, the same shortcuts do change the
    // text.
    edit_->setText("42");
    edit_->setFocus();
    edit_->selectAll();
    QTest::keyClick(edit_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit_->text(), "");
    QGuiApplication::clipboard()->setText("17");
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit_->text(), "17");
}

TEST_F(IntEditTest, ReadOnlyArrowsBeepAndChangeNothing)
{
    edit_->SetReadOnly(true);
    // Read-only holds back the user's steps, not text set by the program.
    edit_->setText("3");
    edit_->setFocus();
    QTest::keyClick(edit_, Qt::Key_Up);
    QTest::mouseClick(edit_->SpinButton()->DownButton(), Qt::LeftButton);
    EXPECT_EQ(edit_->text(), "3");
    EXPECT_EQ(beeps_, 2);
}

TEST_F(IntEditTest, ChangeEventComesWithEveryNewTextOnly)
{
    QSignalSpy changes(edit_, &TIntEdit::textChanged);
    edit_->SetValue(0);  // the same text
    EXPECT_EQ(changes.count(), 0);
    edit_->SetValue(4);
    edit_->StepUp();
    edit_->setFocus();
    QTest::keyClicks(edit_, "9");
    // One signal each from SetValue(4), the step to 5 and the typed 9.
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(IntEditTest, EnteringByKeyboardSelectsAllAClickKeepsTheCaret)
{
    edit_->setText("123");
    other_->setFocus();
    // Backtab goes from the second edit back to the number edit, so the focus arrives by keyboard.
    QTest::keyClick(other_, Qt::Key_Backtab);
    ASSERT_TRUE(edit_->hasFocus());
    EXPECT_EQ(edit_->selectedText(), "123");

    other_->setFocus();
    QTest::mouseClick(edit_, Qt::LeftButton, {}, QPoint(3, 12));
    ASSERT_TRUE(edit_->hasFocus());
    EXPECT_EQ(edit_->selectedText(), "");

    other_->setFocus();
    // A click on an arrow hands the focus to the edit and makes its step at once.
    QTest::mouseClick(edit_->SpinButton()->UpButton(), Qt::LeftButton);
    ASSERT_TRUE(edit_->hasFocus());
    EXPECT_EQ(edit_->text(), "124");
}

TEST_F(IntEditTest, ArrowsSitInsideTheRightEdgeAndTheTextStopsShortOfThem)
{
    // The frame width depends on the running style, so it is asked for and not written as a
    // number.
    const int frame = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    const TmSpinBtn* spin = edit_->SpinButton();
    EXPECT_EQ(spin->geometry(), QRect(80 - 15 - frame, frame, 15, 25 - 2 * frame));
    EXPECT_EQ(edit_->textMargins().right(), 17);

    // When flat, a border of 1 replaces the style's frame. At 43 by 23 the arrows start at 27 and
    // are 21 high, and the resize alone has to move them there.
    edit_->SetFlat(true);
    edit_->resize(43, 23);
    EXPECT_EQ(spin->geometry(), QRect(43 - 15 - 1, 1, 15, 21));
    EXPECT_EQ(edit_->textMargins(), QMargins(1, 1, 18, 1));
}

TEST_F(IntEditTest, KeepsRoomForItsFont)
{
    QFont font = edit_->font();
    font.setPixelSize(30);
    edit_->setFont(font);
    // A height of 10 is too low for a font of 30 pixels, so the edit must hold on to its own
    // minimum.
    edit_->resize(80, 10);
    // the font's height, a quarter of the smaller font's, and the borders
    const int own = QFontMetrics(font).height();
    const int smaller = std::min(own, QFontMetrics(QApplication::font()).height());
    EXPECT_EQ(edit_->height(), own + smaller / 4 + 6);
    const int frame = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit_);
    // The arrows follow the height the edit really got, not the 10 asked for.
    EXPECT_EQ(edit_->SpinButton()->height(), edit_->height() - 2 * frame);
}

}  // namespace
