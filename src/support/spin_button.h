#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

class TmTimerSBtn;

// A pair of repeating arrow buttons, the upper half above the lower one. A press hands the
// focus to FocusControl (or takes it, when the pair is a tab stop); with the focus, the arrow
// keys click a half and Space clicks the active one, which shows the focus.
class TmSpinBtn : public QWidget {
public:
    static constexpr int kMinWidth = 15;

    explicit TmSpinBtn(QWidget* parent);

    TmTimerSBtn* UpButton() const { return upButton_; }
    TmTimerSBtn* DownButton() const { return downButton_; }
    TmTimerSBtn* ActiveButton() const { return activeButton_; }

    // The control that takes the focus when a half is pressed; forgotten when it is destroyed.
    QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* control) { focusControl_ = control; }

    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }

    // Raised once per click of a half and once per repetition while it is held.
    void SetOnUpClick(std::function<void()> handler) { onUpClick_ = std::move(handler); }
    void SetOnDownClick(std::function<void()> handler) { onDownClick_ = std::move(handler); }

    // A null picture brings back the default arrow with one glyph.
    void SetUpGlyph(const QPixmap& glyphs, int count = 1);
    void SetDownGlyph(const QPixmap& glyphs, int count = 1);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TmTimerSBtn* AddButton(const std::function<void()>& onClick);
    void FitButtons();
    void ActivateButton(TmTimerSBtn* button);
    void ButtonPressed(TmTimerSBtn* button);
    void RaiseUpClick() const;
    void RaiseDownClick() const;

    TmTimerSBtn* upButton_ = nullptr;
    TmTimerSBtn* downButton_ = nullptr;
    TmTimerSBtn* activeButton_ = nullptr;
    QPointer<QWidget> focusControl_;
    std::function<void()> onUpClick_;
    std::function<void()> onDownClick_;
};

// The default arrow pictures, 9 x 6 pixels.
QPixmap SpinUpGlyph();
QPixmap SpinDownGlyph();
