// The system clipboard: the formula as pictures, MathML and TeX, as export would write it; the
// copied items for another editor window, and pasted from one.
#include "editor/form_formula_private.h"

#include "editor/clipboard_forms.h"
#include "editor/failure_reasons.h"
#include "editor/messages.h"
#include "formula/export_error.h"
#include "formula/formula_signs.h"
#include "formula/picture_export.h"
#include "recognise/formula_reading.h"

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
    const MathNode tree = WholeFormulaTree(d_->formula_);
    const std::optional<PictureCaption> caption = CaptionOf(tree);
    const PictureCaption* shown = caption ? &*caption : nullptr;
    std::error_code error;
    // the PNG has the size export chose last; the SVG has every size
    const std::optional<std::string> png =
        EncodeFramePicture(d_->formula_,
                           {PictureFormat::Png, d_->settings_.ExportMode, &text,
                            static_cast<double>(d_->settings_.ExportScale), d_->settings_.ExportTransparent, shown},
                           error);
    const std::optional<std::string> svg = png ? EncodeFramePicture(d_->formula_,
                                                                    {.Format = PictureFormat::Svg,
                                                                     .Mode = d_->settings_.ExportMode,
                                                                     .FormulaText = &text,
                                                                     .Caption = shown},
                                                                    error)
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
    // a formula with an item that has no TeX form goes as pictures only, never as a part of itself
    if (caption)
        AddMathForms(*data, tree);
    QGuiApplication::clipboard()->setMimeData(data);
}

// The formula text of the copied items goes beside the copy buffer, so that an editor in
// another process pastes them; what went is kept, to know it again.
void TFormFormula::PutCopiedItemsOnClipboard()
{
    TmFormula copied;
    copied.InsertFragment(d_->formula_.SelectionFragment());
    copied.DeselectAll();
    const TextLines text = FormulaTextWithSigns(copied, d_->signs_);
    d_->itemsOnClipboard_ = AsByteArray(text.Bytes());
    auto* data = new QMimeData;
    data->setData(kItemsMimeType, d_->itemsOnClipboard_);
    QGuiApplication::clipboard()->setMimeData(data);
}

// Items that another window copied after this one's own copy; none when the clipboard holds
// this window's copy or no items.
std::optional<TFormulaFragment> TFormFormula::ItemsCopiedElsewhere() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(kItemsMimeType))
        return std::nullopt;
    const QByteArray bytes = data->data(kItemsMimeType);
    if (bytes == d_->itemsOnClipboard_)
        return std::nullopt;
    TmFormula copied;
    SignList signs;
    LoadFormulaText(copied, TextLines::FromBytes(bytes.toStdString()), signs);
    copied.SelectAll();
    return copied.SelectionFragment();
}
