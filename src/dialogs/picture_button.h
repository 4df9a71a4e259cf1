#pragma once

#include <QPushButton>

// The OK and Cancel buttons of the editing dialogs: a picture in its own size, or the caption
// when there is no picture, and a hand cursor. With the focus the button shows a dotted frame
// inside its edge, however the focus came to it, so that Space never presses a button unseen.
// The caption is its hint and, to a screen reader, its name.
class TPictureButton final : public QPushButton {
public:
    TPictureButton(QWidget* parent, const QIcon& glyph, const QString& caption);

    // The words of the button's picture: its hint, and its name for screen readers.
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};
