/*
 * Gives a dialog its closing buttons and keeps them stacked at the foot of a coloured strip. The
 * constructor creates the buttons and connects them to the dialog but leaves them unplaced;
 * PlaceButtons works out their positions from the current height, and runs from SetEdge and after
 * a resize. Captions are looked up once, during construction.
 */
#include "dialogs/button_panel.h"

#include "dialogs/color_pictures.h"
#include "dialogs/modal_result.h"
#include "dialogs/picture_button.h"
#include "support/lang_texts.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 30;
// With a margin on both sides a button fills the panel's kWidth exactly: 5 + 40 + 5 = 50.
constexpr int kMargin = 5;
constexpr int kEmblemSide = 40;

// A picture button; its caption stands in when the picture is missing.
QPushButton* PictureButton(QWidget* parent, const char* name, const QIcon& glyph, const QString& caption)
{
    auto* button = new TPictureButton(parent, glyph, caption);
    button->setObjectName(name);
    button->resize(kButtonWidth, kButtonHeight);
    return button;
}

}  // namespace

TButtonPanel::TButtonPanel(QDialog* dialog) : QWidget(dialog)
{
    setObjectName("Panel1");
    // A plain child widget does not paint its Window colour unless told to, so the palette below
    // depends on this.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 96, 128));
    setPalette(colours);
    btnOK_ = PictureButton(this, "btnOK", OkButtonGlyph(),
                           StripAmpersands(LangText(QStringLiteral("11"), QStringLiteral("OK"))));
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, dialog, &QDialog::accept);
    btnCancel_ = PictureButton(this, "btnCancel", CancelButtonGlyph(),
                               StripAmpersands(LangText(QStringLiteral("12"), QStringLiteral("Mégsem"))));
    connect(btnCancel_, &QPushButton::clicked, dialog, [dialog] { dialog->done(kModalCancel); });
}

QLabel* TButtonPanel::ShowEmblem(const QPixmap& picture)
{
    // The panel owns the label. One added after the panel is visible stays hidden until it is
    // shown.
    auto* emblem = new QLabel(this);
    emblem->setGeometry(kMargin, kMargin, kEmblemSide, kEmblemSide);
    emblem->setPixmap(picture);
    return emblem;
}

void TButtonPanel::SetEdge(int clientWidth, int height)
{
    setGeometry(clientWidth - kWidth, 0, kWidth, height);
    PlaceButtons();
}

// A hidden panel hears of its new size only when shown, so its owner places the buttons too.
void TButtonPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceButtons();
}

void TButtonPanel::PlaceButtons()
{
    // Cancel goes first because OK is stacked on its top edge: at height 122 Cancel lands at 122 -
    // 30 - 5 = 87 and OK at 87 - 30 - 5 = 52.
    btnCancel_->move(kMargin, height() - btnCancel_->height() - kMargin);
    btnOK_->move(kMargin, btnCancel_->y() - btnOK_->height() - kMargin);
}
