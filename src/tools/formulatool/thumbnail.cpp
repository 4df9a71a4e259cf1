#include "tools/formulatool/thumbnail.h"

#include "platform/bitmap.h"
#include "platform/qt_canvas.h"
#include "tools/formulatool/standard_streams.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace {

constexpr int kMaxUpscale = 4;
// A file manager thumbnails every file it shows: a frame larger than this is drawn by the
// editor, never in the background.
constexpr int64_t kMaxPictureSide = 4096;

// The picture export writes: the area of the first bounding frame, one fitted around all
// items added when there is none.
std::optional<QImage> FormulaPicture(TmFormula& formula, std::string& error)
{
    if (formula.ItemCount() == 0) {
        error = "no formula to draw";
        return std::nullopt;
    }
    formula.EnsureFrame();
    std::error_code reason;
    const std::optional<TRect> area = formula.ExportArea(reason);
    if (!area) {
        error = reason.message();
        return std::nullopt;
    }
    // The sides are computed in 64 bits, as the difference of two far apart 32-bit coordinates can
    // overflow. A side of exactly 4096 still passes.
    if (int64_t{area->Right} - area->Left > kMaxPictureSide || int64_t{area->Bottom} - area->Top > kMaxPictureSide) {
        error = "the framed area is too large for a thumbnail";
        return std::nullopt;
    }
    TBitmap picture(area->Right - area->Left, area->Bottom - area->Top);
    formula.RenderExportArea(picture.Canvas(), *area);
    return BitmapImage(picture);
}

// The caller may hold the file open and read the thumbnail through its own descriptor (as
// XFCE's tumbler does): the bytes go into that very file, which is only the caller's scratch.
std::optional<std::string> WriteIntoFile(const std::string& path, const QByteArray& bytes)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return file.errorString().toStdString();
    if (file.write(bytes) != bytes.size()) {
        const std::string reason = file.errorString().toStdString();
        file.resize(0);
        return reason;
    }
    return std::nullopt;
}

}  // namespace

QImage FitThumbnail(const QImage& picture, int size)
{
    if (picture.isNull() || size <= 0)
        return {};
    const double fit =
        std::min(static_cast<double>(size) / picture.width(), static_cast<double>(size) / picture.height());
    if (fit >= 1) {
        const int factor = std::min(static_cast<int>(fit), kMaxUpscale);
        return picture.scaled(picture.width() * factor, picture.height() * factor, Qt::IgnoreAspectRatio,
                              Qt::FastTransformation);
    }
    const int width = std::max(1, static_cast<int>(std::lround(picture.width() * fit)));
    const int height = std::max(1, static_cast<int>(std::lround(picture.height() * fit)));
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<std::string> WriteThumbnail(TmFormula& formula, int size, const std::string& path)
{
    std::string error;
    const std::optional<QImage> picture = FormulaPicture(formula, error);
    if (!picture)
        return error;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(FitThumbnail(*picture, size)))
        return writer.errorString().toStdString();
    if (IsStandardStream(path))
        return WriteStandardOutput(std::string_view(png.constData(), static_cast<size_t>(png.size())));
    return WriteIntoFile(path, png);
}
