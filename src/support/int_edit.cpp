#include "support/int_edit.h"

#include "platform/qt_canvas.h"
#include "support/beep.h"
#include "support/integer_text.h"
#include "support/spin_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int kSpinWidth = 15;
constexpr int kSpinHeight = 16;
constexpr int kFlatBorder = 1;
constexpr int kTextGap = 2;  // between the text and the arrows
constexpr int kThinBorder = 1;

// The character a key types, if any: Delete and keys held with Ctrl, Alt or Meta (shortcuts
// such as paste) type nothing.
std::optional<QChar> TypedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty() || event.key() == Qt::Key_Delete ||
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    return text.front();
}

}  // namespace

TIntEdit::TIntEdit(QWidget* parent) : QLineEdit(QStringLiteral("0"), parent)
{
    spinButton_ = new TmSpinBtn(this);
    spinButton_->resize(kSpinWidth, kSpinHeight);
    spinButton_->setCursor(Qt::ArrowCursor);
    spinButton_->SetFocusControl(this);
    spinButton_->SetOnUpClick([this] { StepUp(); });
    spinButton_->SetOnDownClick([this] { StepDown(); });
    ApplyMinimumHeight();
    PlaceSpinButton();
}

int32_t TIntEdit::Value() const { return ParseIntegerText(text()).value_or(minValue_); }

void TIntEdit::SetValue(int32_t value) { setText(QString::number(ClampValue(value))); }

int32_t TIntEdit::ClampValue(int32_t value) const
{
    if (maxValue_ == minValue_)
        return value;
    if (value < minValue_)
        return minValue_;
    return value > maxValue_ ? maxValue_ : value;
}

// Qt's read-only mode keeps typing, cutting, pasting and dropping away in one place.
void TIntEdit::SetEditorEnabled(bool on)
{
    editorEnabled_ = on;
    setReadOnly(readOnly_ || !editorEnabled_);
}

void TIntEdit::SetReadOnly(bool on)
{
    readOnly_ = on;
    setReadOnly(readOnly_ || !editorEnabled_);
}

void TIntEdit::SetFlat(bool flat)
{
    setFrame(!flat);
    PlaceSpinButton();
}

bool TIntEdit::AcceptsChar(QChar c) const
{
    const QString separator = locale().decimalPoint();
    const bool accepted = c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') ||
                          (!separator.isEmpty() && c == separator.front()) || (c.unicode() < 32 && c != u'\r');
    if (!editorEnabled_ && (c.unicode() >= 32 || c == u'\b'))
        return false;
    return accepted;
}

void TIntEdit::StepUp() { Step(increment_); }

void TIntEdit::StepDown() { Step(-static_cast<int64_t>(increment_)); }

// A step past the ends of the 32-bit range stops at the end rather than wrapping around.
void TIntEdit::Step(int64_t delta)
{
    if (readOnly_) {
        Beep();
        return;
    }
    const int64_t next = std::clamp<int64_t>(int64_t{Value()} + delta, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
    SetValue(static_cast<int32_t>(next));
}

void TIntEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter types nothing here: it goes on to the dialog, whose default button confirms it
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Up)
        StepUp();
    else if (event->key() == Qt::Key_Down)
        StepDown();
    const std::optional<QChar> typed = TypedCharacter(*event);
    if (typed && !AcceptsChar(*typed)) {
        Beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TIntEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // a click keeps its caret position
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason &&
        !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
}

// Leaving for another window or a menu is no leaving within the dialog.
void TIntEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    const int32_t value = Value();
    if (ClampValue(value) != value)
        SetValue(value);
}

void TIntEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceSpinButton();
}

void TIntEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ApplyMinimumHeight();
}

void TIntEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (hasFrame())
        return;
    QPainter painter(this);
    painter.setPen(ToQColor(SystemColor(kSystemWindowFrame)));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Room for the text's height with a quarter of the smaller font's height to spare and the
// borders around it.
void TIntEdit::ApplyMinimumHeight()
{
    const int own = fontMetrics().height();
    const int smaller = std::min(own, QFontMetrics(QApplication::font()).height());
    setMinimumHeight(own + smaller / 4 + 4 * kThinBorder + 2);
}

int TIntEdit::BorderWidth() const
{
    return hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : kFlatBorder;
}

// The arrows sit inside the border at the right edge, and the text stops short of them.
void TIntEdit::PlaceSpinButton()
{
    const int border = BorderWidth();
    const int spinWidth = spinButton_->width();
    spinButton_->setGeometry(width() - spinWidth - border, border, spinWidth, height() - 2 * border);
    const int inner = hasFrame() ? 0 : kFlatBorder;
    setTextMargins(inner, inner, spinWidth + kTextGap + inner, inner);
}
