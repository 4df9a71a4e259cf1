// The formula as a picture on the system clipboard, as export would write it.
#include "editor/form_formula_private.h"

#include "editor/failure_reasons.h"
#include "editor/messages.h"
#include "formula/export_error.h"
#include "formula/formula_signs.h"
#include "formula/picture_export.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

QByteArray AsByteArray(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

void TFormFormula::mmCopyPictureClick()
{
    if (d_->formula_.ItemCount() == 0)
        return;
    EnsureFrame();
    // both pictures carry the formula, so that a copy pasted into a document opens as a formula again
    const TextLines text = FormulaTextWithSigns(d_->formula_, d_->signs_);
    std::error_code error;
    // the PNG has the size export chose last; the SVG has every size
    const std::optional<std::string> png =
        EncodeFramePicture(d_->formula_,
                           {PictureFormat::Png, d_->settings_.ExportMode, &text,
                            static_cast<double>(d_->settings_.ExportScale), d_->settings_.ExportTransparent},
                           error);
    const std::optional<std::string> svg =
        png ? EncodeFramePicture(d_->formula_, {PictureFormat::Svg, d_->settings_.ExportMode, &text}, error)
            : std::nullopt;
    if (!png || !svg) {
        // a frame without area gives no picture and says nothing, as export does
        if (error != ExportError::NoFrameArea)
            ShowMessage(d_->dialogs_, MessageKind::Error, FailureReason(error));
        return;
    }
    auto* data = new QMimeData;
    data->setImageData(QImage::fromData(AsByteArray(*png), "PNG"));
    data->setData("image/png", AsByteArray(*png));
    data->setData("image/svg+xml", AsByteArray(*svg));
    QGuiApplication::clipboard()->setMimeData(data);
}
