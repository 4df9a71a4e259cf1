// The formula as a picture on the system clipboard, as export would write it.
#include "editor/form_formula.h"

#include "editor/failure_reasons.h"
#include "editor/messages.h"
#include "formula/export_error.h"
#include "platform/bitmap.h"
#include "platform/qt_canvas.h"

#include <QClipboard>
#include <QGuiApplication>

void TFormFormula::mmCopyPictureClick()
{
    if (formula_.ItemCount() == 0)
        return;
    EnsureFrame();
    int mode = settings_.ExportMode;
    std::error_code error;
    const std::unique_ptr<TBitmap> picture = formula_.ExportPicture(mode, error);
    if (!picture) {
        // a frame without area gives no picture and says nothing, as export does
        if (error != ExportError::NoFrameArea)
            ShowMessage(dialogs_, MessageKind::Error, FailureReason(error));
        return;
    }
    const BitmapFileFormat format = mode == 0 ? BitmapFileFormat::Monochrome : BitmapFileFormat::Color;
    QGuiApplication::clipboard()->setImage(PictureImage(*picture, format));
}
