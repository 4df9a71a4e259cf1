// Moving a colour in and out of the colour dialog: copying and pasting through the clipboard
// (or, for a host that asks for it, through the dialog's own buffer) and picking a screen pixel.
#include "dialogs/color_dialog.h"

#include "dialogs/color_hint.h"
#include "dialogs/host_info.h"
#include "dialogs/screen_pixel.h"
#include "platform/qt_canvas.h"
#include "support/color_text.h"
#include "support/colors.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabBar>

#include <optional>
#include <utility>

namespace {

constexpr QSize kCopiedPictureSize(100, 50);

std::optional<ColorValue> CentrePixel(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    const QRgb pixel = image.pixel(image.width() / 2, image.height() / 2);
    return RgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The colour the clipboard holds: its text when it has one, else the centre of its picture.
std::optional<ColorValue> ClipboardColor()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return std::nullopt;
    if (data->hasText())
        return ColorFromClipboardText(data->text());
    if (data->hasImage())
        return CentrePixel(qvariant_cast<QImage>(data->imageData()));
    return std::nullopt;
}

}  // namespace

bool TFormColorSet::InternalTransfer() const { return HostWantsInternalColorTransfer(host_); }

bool TFormColorSet::SampleEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress: ImgSampleMouseDown(static_cast<const QMouseEvent&>(event)); return true;
    case QEvent::MouseButtonDblClick: {
        // the second press of a double-click comes as the double-click itself
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        ImgSampleMouseDown(mouse);
        if (mouse.button() == Qt::LeftButton)
            ImgSampleDblClick();
        return true;
    }
    case QEvent::ContextMenu: ShowSamplePopup(static_cast<const QContextMenuEvent&>(event).globalPos()); return true;
    default: return false;
    }
}

bool TFormColorSet::PickerEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // the second of two quick presses
        ImgPickerMouseDown(static_cast<const QMouseEvent&>(event));
        return true;
    case QEvent::MouseMove: ImgPickerMouseMove(static_cast<const QMouseEvent&>(event)); return true;
    case QEvent::MouseButtonRelease: ImgPickerMouseUp(static_cast<const QMouseEvent&>(event)); return true;
    default: return false;
    }
}

// Any button: the press remembers the keys for a double-click and chooses the menu.
void TFormColorSet::ImgSampleMouseDown(const QMouseEvent& event)
{
    sampleShift_ = event.modifiers();
    samplePopup_ = InternalTransfer() ? controls_.PopupColor1 : controls_.PopupColor2;
}

// Ctrl pastes; Alt copies the decimal code, Shift a picture, no key the hexadecimal code.
void TFormColorSet::ImgSampleDblClick()
{
    if (sampleShift_ & Qt::ControlModifier)
        PasteColor();
    else if (sampleShift_ & Qt::AltModifier)
        CopyColor(kCopyDecimal);
    else if (sampleShift_ & Qt::ShiftModifier)
        CopyColor(kCopyPicture);
    else
        CopyColor(kCopyHex);
}

void TFormColorSet::ShowSamplePopup(QPoint global)
{
    if (!samplePopup_)
        samplePopup_ = InternalTransfer() ? controls_.PopupColor1 : controls_.PopupColor2;
    samplePopup_->popup(global);
}

void TFormColorSet::CopyColor(int kind)
{
    if (InternalTransfer()) {
        copiedColor_ = selectedColor_;
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (kind == kCopyDecimal) {
        clipboard->setText(HintField(SampleHint(), 2));
    } else if (kind == kCopyHex) {
        clipboard->setText(HintField(SampleHint(), 1));
    } else if (kind == kCopyPicture) {
        QImage picture(kCopiedPictureSize, QImage::Format_RGB888);
        picture.fill(ToQColor(selectedColor_));
        clipboard->setImage(picture);
    }
}

// Text that names no colour gives black; a clipboard with neither text nor picture changes nothing.
void TFormColorSet::PasteColor()
{
    if (InternalTransfer()) {
        SetSelectedColor(copiedColor_);
        return;
    }
    const std::optional<ColorValue> color = ClipboardColor();
    if (!color)
        return;
    controls_.TabColorSystem->setCurrentIndex(kTabRgb);
    SetSelectedColor(*color);
}

// Another button pressed during a pick is no new pick; the release of the button that began
// the pick ends it.
void TFormColorSet::ImgPickerMouseDown(const QMouseEvent& event)
{
    if (picking_)
        return;
    QApplication::setOverrideCursor(pickCursor_);
    pickStartColor_ = selectedColor_;
    pickButton_ = event.button();
    picking_ = true;
    pickRead_ = false;
}

// The press holds the mouse, so moves arrive from anywhere on the screen.
void TFormColorSet::ImgPickerMouseMove(const QMouseEvent& event)
{
    if (!picking_)
        return;
    const QPoint global = controls_.ImgPicker->mapToGlobal(event.position().toPoint());
    const std::optional<ColorValue> color = ReadScreenPixel(global);
    if (!color)
        return;
    pickLastColor_ = *color;
    pickRead_ = true;
    SetSelectedColor(*color);
}

// Alt cancels the pick. A pick that read no pixel, a plain click or a screen that cannot be
// read, keeps the colour from before the press.
void TFormColorSet::ImgPickerMouseUp(const QMouseEvent& event)
{
    if (!picking_ || event.button() != pickButton_)
        return;
    EndPick();
    if (event.modifiers() & Qt::AltModifier)
        SetSelectedColor(pickStartColor_);
    else if (pickRead_)
        SetSelectedColor(pickLastColor_);
}

void TFormColorSet::EndPick()
{
    if (!std::exchange(picking_, false))
        return;
    QApplication::restoreOverrideCursor();
}

// A dialog closed in the middle of a pick must not leave the pick cursor behind.
void TFormColorSet::hideEvent(QHideEvent* event)
{
    EndPick();
    QDialog::hideEvent(event);
}
