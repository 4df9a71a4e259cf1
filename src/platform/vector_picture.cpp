#include "platform/vector_picture.h"

#include "platform/picture_error.h"

#include "platform/picture_note_format.h"
#include "platform/vector_canvas.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <optional>

namespace {

constexpr int kDotsPerInch = 96;
constexpr double kPointsPerUnit = 72.0 / kDotsPerInch;

std::unique_ptr<QPaintDevice> SvgDevice(QBuffer& buffer, int32_t width, int32_t height)
{
    auto svg = std::make_unique<QSvgGenerator>();
    svg->setOutputDevice(&buffer);
    svg->setSize(QSize(width, height));
    svg->setViewBox(QRect(0, 0, width, height));
    svg->setResolution(kDotsPerInch);
    return svg;
}

std::unique_ptr<QPaintDevice> PdfDevice(QBuffer& buffer, int32_t width, int32_t height, const PictureNote* note)
{
    auto pdf = std::make_unique<QPdfWriter>(&buffer);
    pdf->setResolution(kDotsPerInch);
    const QPageSize page(QSizeF(width * kPointsPerUnit, height * kPointsPerUnit), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    pdf->setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
    if (note != nullptr)
        pdf->setDocumentXmpMetadata(XmpPacketWith(*note));
    return pdf;
}

// Quarter points, as a frame's whole pixels give them, written without trailing zeros and
// with a point whatever the locale.
QByteArray PointsText(double points)
{
    QByteArray result = QByteArray::number(points, 'f', 2);
    while (result.endsWith('0'))
        result.chop(1);
    if (result.endsWith('.'))
        result.chop(1);
    return result;
}

// Qt's PDF writer rounds the page to whole points and draws from the top of that page down;
// the media box is narrowed to the picture's exact size below that top. The new box is
// padded with blanks to the old one's length so that no offset in the file moves.
QByteArray WithPageOf(const QByteArray& pdf, int32_t width, int32_t height)
{
    const QByteArray tag = "/MediaBox [";
    const qsizetype begin = pdf.indexOf(tag);
    const qsizetype end = begin < 0 ? -1 : pdf.indexOf(']', begin);
    if (end < 0)
        return pdf;
    const qsizetype numbers = begin + tag.size();
    const QList<QByteArray> box = pdf.mid(numbers, end - numbers).simplified().split(' ');
    bool ok = box.size() == 4;
    const double top = ok ? box[3].toDouble(&ok) : 0;
    const double pageHeight = height * kPointsPerUnit;
    QByteArray exact =
        "0 " + PointsText(top - pageHeight) + " " + PointsText(width * kPointsPerUnit) + " " + PointsText(top);
    if (!ok || exact.size() > end - numbers)
        return pdf;
    exact.append(QByteArray(end - numbers - exact.size(), ' '));
    QByteArray result = pdf;
    result.replace(numbers, exact.size(), exact);
    return result;
}

// The value of the root element's attribute name, when it has one, becomes value.
void SetRootAttribute(QByteArray& svg, const QByteArray& name, const QByteArray& value)
{
    const qsizetype root = svg.indexOf("<svg");
    const qsizetype rootEnd = root < 0 ? -1 : svg.indexOf('>', root);
    const QByteArray start = " " + name + "=\"";
    const qsizetype attribute = rootEnd < 0 ? -1 : svg.indexOf(start, root);
    const qsizetype valueBegin = attribute + start.size();
    const qsizetype valueEnd = attribute < 0 ? -1 : svg.indexOf('"', valueBegin);
    if (valueEnd < 0 || valueEnd > rootEnd)
        return;
    svg.replace(valueBegin, valueEnd - valueBegin, value);
}

// Qt's SVG writer gives the size in millimetres, which viewers round up to a pixel more; the
// size is given in the picture's pixels instead, the view box staying as it is.
QByteArray WithPixelSize(QByteArray svg, int32_t width, int32_t height)
{
    SetRootAttribute(svg, "width", QByteArray::number(width));
    SetRootAttribute(svg, "height", QByteArray::number(height));
    return svg;
}

std::unique_ptr<QPaintDevice> DeviceFor(VectorFileFormat format, QBuffer& buffer, int32_t width, int32_t height,
                                        const PictureNote* note)
{
    if (width <= 0 || height <= 0 || !buffer.open(QIODevice::WriteOnly))
        return nullptr;
    return format == VectorFileFormat::Svg ? SvgDevice(buffer, width, height) : PdfDevice(buffer, width, height, note);
}

QPainter& BegunOn(QPainter& painter, QPaintDevice* device)
{
    if (device != nullptr)
        painter.begin(device);
    return painter;
}

}  // namespace

struct TVectorPicture::Impl {
    Impl(VectorFileFormat format, int32_t width, int32_t height, bool blackAndWhite, const PictureNote* note)
        : Format(format),
          Width(width),
          Height(height),
          Device(DeviceFor(format, Buffer, width, height, note)),
          Canvas(BegunOn(Painter, Device.get()), width, height, blackAndWhite)
    {
        if (note != nullptr)
            Note = *note;
    }

    VectorFileFormat Format;
    int32_t Width;
    int32_t Height;
    std::optional<PictureNote> Note;
    QByteArray Bytes;
    QBuffer Buffer{&Bytes};
    std::unique_ptr<QPaintDevice> Device;
    QPainter Painter;
    TVectorCanvas Canvas;
};

TVectorPicture::TVectorPicture(VectorFileFormat format, int32_t width, int32_t height, bool blackAndWhite,
                               const PictureNote* note)
    : impl_(std::make_unique<Impl>(format, width, height, blackAndWhite, note))
{
}

TVectorPicture::~TVectorPicture() = default;

TCanvas& TVectorPicture::Canvas() { return impl_->Canvas; }

std::optional<std::string> TVectorPicture::Finish(std::error_code& error)
{
    Impl& picture = *impl_;
    if (!picture.Painter.isActive()) {
        error = PictureError::Empty;
        return std::nullopt;
    }
    if (!picture.Painter.end() || picture.Bytes.isEmpty()) {
        error = PictureError::NotEncoded;
        return std::nullopt;
    }
    if (picture.Format == VectorFileFormat::Pdf)
        return WithPageOf(picture.Bytes, picture.Width, picture.Height).toStdString();
    const QByteArray svg = WithPixelSize(picture.Bytes, picture.Width, picture.Height);
    return (picture.Note ? WithSvgMetadata(svg, *picture.Note) : svg).toStdString();
}
