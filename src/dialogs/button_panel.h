#pragma once

#include <QWidget>

class QDialog;
class QLabel;
class QPixmap;
class QPushButton;

// The panel along the right edge of the editing dialogs: OK (the default button, which accepts
// the dialog with kModalOk) and Cancel (kModalCancel) as picture buttons at its foot, kept there
// whenever the panel changes size, and room for an emblem at its top.
class TButtonPanel : public QWidget {
public:
    static constexpr int kWidth = 50;

    explicit TButtonPanel(QDialog* dialog);

    // Stands along the right edge of a client area of that width and height.
    void SetEdge(int clientWidth, int height);

    QPushButton* OkButton() const { return btnOK_; }
    QPushButton* CancelButton() const { return btnCancel_; }
    // A 40 x 40 picture at the top.
    QLabel* ShowEmblem(const QPixmap& picture);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButtons();

    QPushButton* btnOK_;
    QPushButton* btnCancel_;
};
