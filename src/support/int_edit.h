#pragma once

#include <QLineEdit>

#include <cstdint>

class TmSpinBtn;

// A one-line edit for a whole number, with a pair of arrow buttons inside its right edge. The
// text is the only state: Value reads it as integer text (MinValue when it is none) and writes
// the clamped number. Keys other than digits, signs, the decimal separator and control keys
// are refused with a beep; Enter is left to the dialog, whose default button confirms it.
// Entering other than by the mouse selects the whole text, and on leaving a number out of
// bounds is clamped. textChanged is the change event: it comes with every new text, typed,
// stepped or written.
class TIntEdit : public QLineEdit {
public:
    explicit TIntEdit(QWidget* parent);

    // With equal bounds there are no bounds at all.
    int32_t MinValue() const { return minValue_; }
    void SetMinValue(int32_t value) { minValue_ = value; }
    int32_t MaxValue() const { return maxValue_; }
    void SetMaxValue(int32_t value) { maxValue_ = value; }
    int32_t Increment() const { return increment_; }
    void SetIncrement(int32_t value) { increment_ = value; }

    int32_t Value() const;
    void SetValue(int32_t value);
    int32_t ClampValue(int32_t value) const;

    // Off: only the arrows change the number; typing, cutting and pasting are refused.
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool on);
    // On: nothing changes the number, and the arrows beep.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);
    // Flat: a one-pixel border in place of the sunken frame.
    bool Flat() const { return !hasFrame(); }
    void SetFlat(bool flat);

    bool AcceptsChar(QChar c) const;
    void StepUp();
    void StepDown();

    TmSpinBtn* SpinButton() const { return spinButton_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Step(int64_t delta);
    bool TakesCharacter(QKeyEvent* event);
    void ApplyMinimumHeight();
    int BorderWidth() const;
    void PlaceSpinButton();

    int32_t minValue_ = 0;
    int32_t maxValue_ = 0;
    int32_t increment_ = 1;
    bool editorEnabled_ = true;
    bool readOnly_ = false;
    TmSpinBtn* spinButton_ = nullptr;
};
