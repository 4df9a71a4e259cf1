/*
 * A two-part spin button is driven here with synthetic mouse and key events, and click counters
 * record what its handlers receive. The repeat of a held button is tested without waiting: the
 * helpers look up the running timer in Qt's event dispatcher and send its timer event directly.
 * Further tests cover the geometry of the halves, the keyboard focus and the glyphs.
 */
#include "support/spin_button.h"

#include "control_test_support.h"
#include "support/timer_speed_button.h"

#include <QAbstractEventDispatcher>
#include <QLineEdit>
#include <QPointer>
#include <QTimerEvent>

namespace {

// The repeat timer the button runs now, as the event dispatcher knows it.
std::optional<QAbstractEventDispatcher::TimerInfo> RepeatTimer(TmTimerSBtn* button)
{
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(button);
    if (timers.isEmpty())
        return std::nullopt;
    // EXPECT is used because ASSERT needs a function that returns void. More than one timer would
    // mean that an old one was left running.
    EXPECT_EQ(timers.size(), 1);
    return timers.front();
}

// Lets the repeat timer fire now instead of waiting for it.
void FireRepeatTimer(TmTimerSBtn* button)
{
    const auto timer = RepeatTimer(button);
    ASSERT_TRUE(timer);
    // The event carries the ID of the running timer, so the button can recognise it as its own.
    // The real timer is left as it is, and the button decides how to go on.
    QTimerEvent tick(timer->timerId);
    QCoreApplication::sendEvent(button, &tick);
}

class SpinButtonTest : public ControlWindowTest {
protected:
    void SetUp() override
    {
        ControlWindowTest::SetUp();
        // The window is the parent and so owns the button; the fixture keeps a plain pointer.
        spin_ = new TmSpinBtn(&window_);
        spin_->move(10, 10);
        spin_->SetOnUpClick([this] { ++upClicks_; });
        spin_->SetOnDownClick([this] { ++downClicks_; });
        ShowWindow();
    }

    TmSpinBtn* spin_ = nullptr;
    int upClicks_ = 0;
    int downClicks_ = 0;
};

TEST_F(SpinButtonTest, HalvesShareTheMiddleRow)
{
    EXPECT_EQ(spin_->size(), QSize(20, 25));
    spin_->setGeometry(10, 10, 10, 25);
    // A width of 10 is raised to 15. The height of 25 gives two halves of 13 rows, 26 together,
    // because both include row 12. At height 16 they get 9 and 8 rows and share row 8, so the
    // upper half takes the odd row.
    EXPECT_EQ(spin_->width(), 15);
    EXPECT_EQ(spin_->UpButton()->geometry(), QRect(0, 0, 15, 13));
    EXPECT_EQ(spin_->DownButton()->geometry(), QRect(0, 12, 15, 13));
    spin_->resize(18, 16);
    EXPECT_EQ(spin_->UpButton()->geometry(), QRect(0, 0, 18, 9));
    EXPECT_EQ(spin_->DownButton()->geometry(), QRect(0, 8, 18, 8));
}

TEST_F(SpinButtonTest, HeldButtonRepeatsAfterTheDelayThenAtTheInterval)
{
    TmTimerSBtn* up = spin_->UpButton();
    QTest::mousePress(up, Qt::LeftButton);
    // The press alone does not click; it just starts the timer with the long delay.
    EXPECT_EQ(upClicks_, 0);
    ASSERT_TRUE(RepeatTimer(up));
    EXPECT_EQ(RepeatTimer(up)->interval, 400);
    FireRepeatTimer(up);
    EXPECT_EQ(upClicks_, 1);
    // The first tick switches the interval from 400 to 100 ms for the ticks that follow.
    EXPECT_EQ(RepeatTimer(up)->interval, 100);
    FireRepeatTimer(up);
    FireRepeatTimer(up);
    EXPECT_EQ(upClicks_, 3);
    QTest::mouseRelease(up, Qt::LeftButton);
    EXPECT_EQ(upClicks_, 4);  // the release over the button clicks once more
    EXPECT_FALSE(RepeatTimer(up));
    EXPECT_EQ(downClicks_, 0);

    // the next press starts with the long delay again
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_EQ(RepeatTimer(up)->interval, 400);
    QTest::mouseRelease(up, Qt::LeftButton);
}

TEST_F(SpinButtonTest, QuickClickClicksOnceAndAReleaseElsewhereNotAtAll)
{
    QTest::mouseClick(spin_->DownButton(), Qt::LeftButton);
    EXPECT_EQ(downClicks_, 1);
    EXPECT_FALSE(RepeatTimer(spin_->DownButton()));

    TmTimerSBtn* down = spin_->DownButton();
    QTest::mousePress(down, Qt::LeftButton);
    // The pointer leaves the button before the release, which cancels the click but must still
    // stop the timer.
    QTest::mouseMove(down, QPoint(100, 100));
    QTest::mouseRelease(down, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(downClicks_, 1);
    EXPECT_FALSE(RepeatTimer(down));
    QTest::mouseClick(down, Qt::RightButton);
    EXPECT_EQ(downClicks_, 1);
}

TEST_F(SpinButtonTest, WithTheFocusArrowKeysClickAndSpaceClicksTheActiveHalf)
{
    spin_->SetTabStop(true);
    spin_->setFocus();
    ASSERT_TRUE(spin_->hasFocus());
    EXPECT_EQ(spin_->ActiveButton(), spin_->UpButton());
    EXPECT_TRUE(spin_->UpButton()->ShowFocusRect());

    // An arrow key does two things: it makes its half the active one, along with the focus
    // rectangle, and clicks it. Space then clicks whichever half is active.
    QTest::keyClick(spin_, Qt::Key_Down);
    EXPECT_EQ(downClicks_, 1);
    EXPECT_EQ(spin_->ActiveButton(), spin_->DownButton());
    EXPECT_TRUE(spin_->DownButton()->ShowFocusRect());
    EXPECT_FALSE(spin_->UpButton()->ShowFocusRect());
    QTest::keyClick(spin_, Qt::Key_Space);
    EXPECT_EQ(downClicks_, 2);
    QTest::keyClick(spin_, Qt::Key_Up);
    EXPECT_EQ(upClicks_, 1);

    spin_->clearFocus();
    EXPECT_FALSE(spin_->UpButton()->ShowFocusRect());
}

TEST_F(SpinButtonTest, PressHandsTheFocusToTheFocusControl)
{
    auto* edit = new QLineEdit(&window_);
    edit->setGeometry(40, 10, 80, 25);
    edit->show();
    spin_->SetFocusControl(edit);
    QTest::mouseClick(spin_->UpButton(), Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(upClicks_, 1);

    // The button must notice that its focus control is gone and not keep a dangling pointer. With
    // no control to hand the focus to and the tab stop on, a press focuses the spin button itself.
    delete edit;
    EXPECT_EQ(spin_->FocusControl(), nullptr);
    spin_->SetTabStop(true);
    QTest::mouseClick(spin_->DownButton(), Qt::LeftButton);
    EXPECT_TRUE(spin_->hasFocus());
    EXPECT_EQ(spin_->ActiveButton(), spin_->DownButton());
}

TEST_F(SpinButtonTest, GlyphsDefaultToTheArrows)
{
    // Images are compared because the pixmap taken out of an icon need not be the same object as
    // the one put in.
    EXPECT_EQ(spin_->UpButton()->icon().pixmap(9, 6).toImage(), SpinUpGlyph().toImage());
    QPixmap twoGlyphs(18, 6);
    twoGlyphs.fill(Qt::red);
    // The 18 by 6 pixmap holds two glyphs side by side, so one glyph, and with it the icon size,
    // is 9 by 6.
    spin_->SetDownGlyph(twoGlyphs, 2);
    EXPECT_EQ(spin_->DownButton()->NumGlyphs(), 2);
    EXPECT_EQ(spin_->DownButton()->iconSize(), QSize(9, 6));
    // An empty pixmap brings the arrow back and also resets the glyph count to 1.
    spin_->SetDownGlyph({});
    EXPECT_EQ(spin_->DownButton()->NumGlyphs(), 1);
    EXPECT_EQ(spin_->DownButton()->icon().pixmap(9, 6).toImage(), SpinDownGlyph().toImage());
}

}  // namespace
