// The sign pages of the item properties dialog: the drawn sign's preview and default sizes,
// the user sign's name list and preview, and the outside sign library editor.
#include "dialogs/prop_dialog.h"

#include "platform/bitmap.h"
#include "platform/qt_canvas.h"
#include "platform/text_file.h"
#include "support/int_edit.h"
#include "support/model_text.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace {

constexpr int kSignPreviewPen = 3;
constexpr int32_t kUserPreviewMargin = 10;
// The preview shows the sign at its own size; a larger box only adds white.
constexpr int32_t kMaxUserPreviewSide = 2048;
constexpr const char* kScratchLibrary = "Temp.tlb";

// Where the preview draws a kind: signs that are wide, tall or neither get room to match.
TRect SignPreviewRect(TFormulaKind kind, int32_t width, int32_t height)
{
    switch (kind) {
    case fkSqr:
    case fkSumma:
    case fkHLine: return {10, 50, width - 10, height - 50};
    case fkVLine:
    case fkReserved12: return {50, 10, width - 50, height - 10};
    case fkReserved11: return {10, 10, width - 10, height - 10};
    case fkOpen1:
    case fkClose1:
    case fkOpen2:
    case fkClose2:
    case fkOpen3:
    case fkClose3:
    case fkInt:
    case fkUser:
    case fkText:
    case fkSymbol:
    case fkBound:
    case fkSelect: break;
    }
    return {70, 10, width - 70, height - 10};
}

// The size a new item of the kind gets; none for the reserved kinds.
std::optional<TSize> DefaultSignSize(TFormulaKind kind)
{
    switch (kind) {
    case fkSqr: return TSize{70, 30};
    case fkSumma: return TSize{30, 50};
    case fkOpen1:
    case fkClose1: return TSize{10, 30};
    case fkOpen2:
    case fkClose2: return TSize{15, 40};
    case fkOpen3:
    case fkClose3: return TSize{40, 120};
    case fkHLine: return TSize{50, 5};
    case fkVLine: return TSize{5, 50};
    case fkInt: return TSize{20, 60};
    case fkReserved11:
    case fkReserved12:
    case fkUser:
    case fkText:
    case fkSymbol:
    case fkBound:
    case fkSelect: break;
    }
    return std::nullopt;
}

QPixmap PictureOf(const TBitmap& bitmap) { return QPixmap::fromImage(BitmapImage(bitmap)); }

}  // namespace

void TFormProp::DrawSignPreview()
{
    QLabel* picture = controls_.ImgSigns;
    const int32_t width = picture->width();
    const int32_t height = picture->height();
    TBitmap bitmap(width, height);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Width = kSignPreviewPen;
    TFormulaItem item;
    item.Kind = static_cast<TFormulaKind>(controls_.ieSigns->ClampValue(controls_.ieSigns->Value()));
    item.Color = color_;
    item.Rect = SignPreviewRect(item.Kind, width, height);
    const TmFormula scratch;
    scratch.DrawItem(canvas, {0, 0, width, height}, item, false, false);
    picture->setPixmap(PictureOf(bitmap));
}

void TFormProp::BtnAutoSize1Click()
{
    const std::optional<TSize> size =
        DefaultSignSize(static_cast<TFormulaKind>(controls_.ieSigns->ClampValue(controls_.ieSigns->Value())));
    if (!size)
        return;
    controls_.ieWidth->SetValue(size->Width);
    controls_.ieHeight->SetValue(size->Height);
}

void TFormProp::FillSignNames()
{
    controls_.INames->clear();
    for (const TLibItem& sign : *signs_.Signs)
        controls_.INames->addItem(FromModelText(sign.Name));
}

void TFormProp::SelectSignName(std::string_view name)
{
    const SignList& signs = *signs_.Signs;
    const auto found =
        std::find_if(signs.begin(), signs.end(), [name](const TLibItem& sign) { return sign.Name == name; });
    controls_.INames->setCurrentIndex(found == signs.end() ? -1 : static_cast<int>(found - signs.begin()));
}

// The first sign of the list with the chosen entry's name; none without a choice.
const TLibItem* TFormProp::ChosenSign() const
{
    const int position = controls_.INames->currentIndex();
    const SignList& signs = *signs_.Signs;
    if (position < 0 || static_cast<size_t>(position) >= signs.size())
        return nullptr;
    return FindSign(signs, signs[static_cast<size_t>(position)].Name);
}

// A chosen sign is shown through the copy of the sign placed last; without a choice the item's
// own sign is shown, not whatever was placed last.
const TLibItem* TFormProp::ShownSign() const
{
    if (ChosenSign())
        return signs_.ActiveSign;
    return itemSign_ ? itemSign_ : signs_.ActiveSign;
}

void TFormProp::DrawUserPreview()
{
    TPropControls& c = controls_;
    c.ScrollBox1->horizontalScrollBar()->setValue(0);
    c.ScrollBox1->verticalScrollBar()->setValue(0);
    if (const TLibItem* chosen = ChosenSign())
        *signs_.ActiveSign = *chosen;
    const TLibItem* shown = ShownSign();
    if (namesChanged_ && shown) {
        c.ieWidth->SetValue(shown->Width);
        c.ieHeight->SetValue(shown->Height);
    }
    const auto side = [](int32_t field) {
        const int64_t wanted = int64_t{field} + 2 * kUserPreviewMargin;
        return static_cast<int32_t>(std::clamp<int64_t>(wanted, 1, kMaxUserPreviewSide));
    };
    const int32_t width = side(c.ieWidth->Value());
    const int32_t height = side(c.ieHeight->Value());
    TBitmap bitmap(width, height);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen = TPen{};
    canvas.MoveTo(1, 1);
    canvas.LineTo(width - 2, 1);
    canvas.LineTo(width - 2, height - 2);
    canvas.LineTo(1, height - 2);
    canvas.LineTo(1, 1);
    if (shown)
        shown->Draw(canvas, kUserPreviewMargin, kUserPreviewMargin, -1);
    c.Img->setPixmap(PictureOf(bitmap));
    c.Img->resize(width, height);
}

void TFormProp::INamesChange()
{
    if (!ready_)
        return;
    namesChanged_ = true;
    DrawUserPreview();
}

void TFormProp::BtnAutoSize2Click()
{
    if (const TLibItem* shown = ShownSign()) {
        controls_.ieWidth->SetValue(shown->Width);
        controls_.ieHeight->SetValue(shown->Height);
    }
    DrawUserPreview();
}

// Hands the sign list to the outside editor through a scratch library; the editor's ending
// with status 0 is its reply that the library is ready to be read back. A failure to write or
// to start says nothing.
void TFormProp::BtnEditLibClick()
{
    const QString file = signs_.LibraryFolder + kScratchLibrary;
    std::error_code error;
    if (!WriteTextLinesFile(file.toStdString(), WriteSignLibrary(*signs_.Signs), error))
        return;
    QStringList arguments = QProcess::splitCommand(signs_.EditorCommand);
    if (arguments.isEmpty())
        return;
    const QString program = arguments.takeFirst();
    arguments << QStringLiteral("/H=%1").arg(winId()) << QStringLiteral("/L=") + file
              << QStringLiteral("/N=%1").arg(controls_.INames->currentIndex());
    // the editor outlives the dialog if need be; its reply then has no one to go to
    auto* editor = new QProcess;
    connect(editor, &QProcess::finished, editor, &QObject::deleteLater);
    connect(editor, &QProcess::errorOccurred, editor, [editor](QProcess::ProcessError failure) {
        if (failure == QProcess::FailedToStart)
            editor->deleteLater();
    });
    connect(editor, &QProcess::finished, this, [this](int status, QProcess::ExitStatus exit) {
        LibEditDone(exit == QProcess::NormalExit && status == 0 ? 1 : 0);
    });
    editor->start(program, arguments);
}

void TFormProp::LibEditDone(int param)
{
    if (param != 1)
        return;
    const QString chosen = controls_.INames->currentText();
    const QString file = signs_.LibraryFolder + kScratchLibrary;
    signs_.Signs->clear();
    signs_.OpenLibrary(file);
    QFile::remove(file);
    FillSignNames();
    controls_.INames->setCurrentIndex(controls_.INames->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive));
    DrawUserPreview();
}
