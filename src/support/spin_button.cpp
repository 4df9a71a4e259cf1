/*
 * Two repeating buttons stacked in one widget turn presses, held repeats and keys into calls of
 * two stored handlers. A press first runs ButtonPressed, which picks the active half and settles
 * the focus; the click that follows runs RaiseUpClick or RaiseDownClick. The key and focus
 * handlers share activeButton_ and dereference it directly, so the constructor has to set it.
 */
#include "support/spin_button.h"

#include "support/lang_texts.h"
#include "support/timer_speed_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int kDefaultWidth = 20;
constexpr int kDefaultHeight = 25;
constexpr int kGlyphWidth = 9;
constexpr int kGlyphHeight = 6;

// A filled triangle, its point in the middle of the top row (up) or of the bottom row (down).
QPixmap ArrowGlyph(bool up)
{
    QPixmap picture(kGlyphWidth, kGlyphHeight);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    // Five rows, 1, 3, 5, 7 and 9 pixels wide. The up arrow fills y 1 to 5 and the down arrow y 4
    // to 0, so one row stays clear beyond the point.
    for (int row = 0; row < kGlyphHeight - 1; ++row) {
        const int y = up ? row + 1 : kGlyphHeight - 2 - row;
        painter.drawLine(kGlyphWidth / 2 - row, y, kGlyphWidth / 2 + row, y);
    }
    return picture;
}

bool CanFocus(const QWidget* widget) { return widget->isVisible() && widget->isEnabled(); }

}  // namespace

QPixmap SpinUpGlyph() { return ArrowGlyph(true); }
QPixmap SpinDownGlyph() { return ArrowGlyph(false); }

TmSpinBtn::TmSpinBtn(QWidget* parent) : QWidget(parent)
{
    setMinimumWidth(kMinWidth);
    upButton_ = AddButton([this] { RaiseUpClick(); });
    downButton_ = AddButton([this] { RaiseDownClick(); });
    // the arrows are pictures: a screen reader names the halves by what they do
    upButton_->setAccessibleName(LangText("2900", "Növelés"));
    downButton_->setAccessibleName(LangText("2901", "Csökkentés"));
    SetUpGlyph({});
    SetDownGlyph({});
    // Assigned directly, since ActivateButton returns without effect while the widget is hidden or
    // has no tab stop.
    activeButton_ = upButton_;
    resize(kDefaultWidth, kDefaultHeight);
    FitButtons();
}

void TmSpinBtn::SetUpGlyph(const QPixmap& glyphs, int count)
{
    glyphs.isNull() ? upButton_->SetGlyph(SpinUpGlyph(), 1) : upButton_->SetGlyph(glyphs, count);
}

void TmSpinBtn::SetDownGlyph(const QPixmap& glyphs, int count)
{
    glyphs.isNull() ? downButton_->SetGlyph(SpinDownGlyph(), 1) : downButton_->SetGlyph(glyphs, count);
}

void TmSpinBtn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitButtons();
}

void TmSpinBtn::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        // click() emits pressed as well, so ButtonPressed runs for keys too; its own call of
        // ActivateButton then finds the half already active.
        ActivateButton(upButton_);
        upButton_->click();
        break;
    case Qt::Key_Down:
        ActivateButton(downButton_);
        downButton_->click();
        break;
    case Qt::Key_Space: activeButton_->click(); break;
    default: QWidget::keyPressEvent(event);
    }
}

void TmSpinBtn::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    activeButton_->SetShowFocusRect(true);
}

void TmSpinBtn::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    activeButton_->SetShowFocusRect(false);
}

TmTimerSBtn* TmSpinBtn::AddButton(const std::function<void()>& onClick)
{
    auto* button = new TmTimerSBtn(this);
    button->SetAutoRepeat(true);
    connect(button, &TmTimerSBtn::clicked, this, onClick);
    // Auto-repeat emits pressed again at each repetition, so ButtonPressed must stay harmless when
    // it runs many times in one hold.
    connect(button, &TmTimerSBtn::pressed, this, [this, button] { ButtonPressed(button); });
    return button;
}

// The halves share the middle row, the upper one taking the odd pixel.
void TmSpinBtn::FitButtons()
{
    // At height 25 both halves are 13 high, sharing row 12; at 24 the upper one is still 13 and
    // the lower one 12.
    const int upHeight = (height() + 2) / 2;
    upButton_->setGeometry(0, 0, width(), upHeight);
    downButton_->setGeometry(0, upHeight - 1, width(), height() - upHeight + 1);
}

void TmSpinBtn::ActivateButton(TmTimerSBtn* button)
{
    if (!TabStop() || !CanFocus(this) || button == activeButton_)
        return;
    activeButton_->SetShowFocusRect(false);
    activeButton_ = button;
    // A half can become active while the focus is elsewhere; its frame then waits for
    // focusInEvent.
    activeButton_->SetShowFocusRect(hasFocus());
    update();
}

// Qt presses with the left button only, as the halves want.
void TmSpinBtn::ButtonPressed(TmTimerSBtn* button)
{
    ActivateButton(button);
    QWidget* control = focusControl_;
    // A focus control that holds the focus keeps it: the pair only steps it.
    if (control && control->focusPolicy() & Qt::TabFocus && CanFocus(control)) {
        if (!control->hasFocus())
            control->setFocus(Qt::MouseFocusReason);
    } else if (TabStop() && !hasFocus() && CanFocus(this)) {
        // Reached also when a focus control is set but is hidden, disabled or not reachable by
        // Tab.
        setFocus(Qt::MouseFocusReason);
    }
}

void TmSpinBtn::RaiseUpClick() const
{
    if (onUpClick_)
        onUpClick_();
}

void TmSpinBtn::RaiseDownClick() const
{
    if (onDownClick_)
        onDownClick_();
}
