#include "platform/picture_caption.h"

#include "platform/png_writer.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <string_view>

namespace {

constexpr size_t kPngSignatureSize = 8;

uint32_t BigEndian32(std::string_view bytes, size_t offset)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// Where the first IDAT chunk starts; none in damaged bytes.
std::optional<size_t> FirstPixelChunk(std::string_view png)
{
    for (size_t at = kPngSignatureSize; at + 8 <= png.size();) {
        if (png.substr(at + 4, 4) == "IDAT")
            return at;
        at += size_t{12} + BigEndian32(png, at);
    }
    return std::nullopt;
}

// An uncompressed international text chunk: keyword, no compression, no language, the text in UTF-8.
std::string WithPngDescription(std::string png, const std::string& text)
{
    const std::optional<size_t> pixels = FirstPixelChunk(png);
    if (!pixels)
        return png;
    std::string data = "Description";
    data.append(std::string_view("\0\0\0\0\0", 5)).append(text);
    QByteArray chunk;
    AppendChunk(chunk, "iTXt", std::span(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
    png.insert(*pixels, chunk.constData(), static_cast<size_t>(chunk.size()));
    return png;
}

QByteArray Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped().toUtf8(); }

void RemoveElement(QByteArray& svg, const QByteArray& name, qsizetype within)
{
    const qsizetype begin = svg.indexOf("<" + name + ">");
    const QByteArray endTag = "</" + name + ">";
    const qsizetype end = begin < 0 || begin > within ? -1 : svg.indexOf(endTag, begin);
    if (end >= 0)
        svg.remove(begin, end + endTag.size() - begin);
}

// The writer's own title and description give way to the caption, first inside the root, where
// readers look for them.
std::string WithSvgCaption(const std::string& bytes, const PictureCaption& caption)
{
    QByteArray svg = QByteArray::fromStdString(bytes);
    const qsizetype root = svg.indexOf("<svg");
    const qsizetype rootEnd = root < 0 ? -1 : svg.indexOf('>', root);
    if (rootEnd < 0)
        return bytes;
    const qsizetype firstGroup = svg.indexOf("<g", rootEnd);
    const qsizetype reach = firstGroup < 0 ? svg.size() : firstGroup;
    RemoveElement(svg, "title", reach);
    RemoveElement(svg, "desc", reach);
    QByteArray said = "\n<title>" + Escaped(caption.Tex) + "</title>";
    if (!caption.Spoken.empty())
        said += "\n<desc>" + Escaped(caption.Spoken) + "</desc>";
    svg.insert(rootEnd + 1, said);
    svg.insert(root + 4, " role=\"img\"");
    return svg.toStdString();
}

// A PDF text string in UTF-16 with its byte order mark, written in hexadecimal.
QByteArray PdfText(const std::string& text)
{
    const QString unicode = QString::fromStdString(text);
    QByteArray hex = "<FEFF";
    for (const QChar unit : unicode)
        hex += QByteArray::number(unit.unicode() | 0x10000, 16).mid(1).toUpper();
    return hex + ">";
}

// The number after the first occurrence of key from that place on; -1 without one.
qsizetype NumberAfter(const QByteArray& bytes, const QByteArray& key, qsizetype from)
{
    const qsizetype at = from < 0 ? -1 : bytes.indexOf(key, from);
    if (at < 0)
        return -1;
    bool ok = false;
    const qsizetype number =
        bytes.mid(at + key.size(), 24).trimmed().split(' ').front().split('\n').front().toLongLong(&ok);
    return ok && number >= 0 ? number : -1;
}

// The information dictionary written again with the subject, as an update of the file: a new
// version of its object, a cross-reference section for it alone and a trailer that points back.
std::string WithPdfSubject(const std::string& bytes, const std::string& subject)
{
    const QByteArray pdf = QByteArray::fromStdString(bytes);
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype trailerBody = trailer < 0 ? -1 : pdf.indexOf("<<", trailer);
    const qsizetype trailerEnd = trailerBody < 0 ? -1 : pdf.indexOf(">>", trailerBody);
    const qsizetype info = NumberAfter(pdf, "/Info", trailer);
    const qsizetype previous = NumberAfter(pdf, "startxref", pdf.lastIndexOf("startxref"));
    if (trailerEnd < 0 || info < 0 || previous < 0)
        return bytes;
    const QByteArray object = QByteArray::number(info) + " 0 obj";
    const qsizetype infoAt = pdf.indexOf("\n" + object);
    const qsizetype infoBody = infoAt < 0 ? -1 : pdf.indexOf("<<", infoAt);
    const qsizetype infoEnd = infoBody < 0 ? -1 : pdf.indexOf(">>", infoBody);
    if (infoEnd < 0)
        return bytes;
    QByteArray update = "\n";
    const qsizetype objectAt = pdf.size() + 1;
    update += object + "\n" + pdf.mid(infoBody, infoEnd - infoBody) + "/Subject " + PdfText(subject) + "\n>>\nendobj\n";
    const qsizetype xref = pdf.size() + update.size();
    update += "xref\n" + QByteArray::number(info) + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') +
              " 00000 n \ntrailer\n" + pdf.mid(trailerBody, trailerEnd - trailerBody) + "/Prev " +
              QByteArray::number(previous) + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return (pdf + update).toStdString();
}

}  // namespace

std::string WithPictureCaption(PictureKind kind, std::string bytes, const PictureCaption& caption)
{
    switch (kind) {
    case PictureKind::Png: return WithPngDescription(std::move(bytes), caption.Tex);
    case PictureKind::Svg: return WithSvgCaption(bytes, caption);
    case PictureKind::Pdf: return WithPdfSubject(bytes, caption.Tex);
    case PictureKind::None:
    case PictureKind::Bmp:
    case PictureKind::Jpeg:
    case PictureKind::Gif: return bytes;
    }
    return bytes;
}
