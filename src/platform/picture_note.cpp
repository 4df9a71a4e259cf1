/*
 * Tells what kind of picture some bytes are, and carries a base64 note into and out of them.
 * ReadPictureNote lets RecognizePicture choose the way: a PNG is searched chunk by chunk through
 * ReadPngNoteText, while SVG and PDF bytes are searched for the note's element as plain text.
 * Writers and the markup reader build their tags with the same StartTag and EndTag, so an element
 * is found only when it stands byte for byte as it was written. Both readers finish in Decoded,
 * and nothing is kept between calls.
 */
#include "platform/picture_note.h"

#include "platform/picture_note_format.h"
#include "platform/picture_note_png.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Notes live in a namespace of their own, so that they meet no other metadata of the same name.
constexpr std::string_view kNoteNamespace = "urn:x-nimbrosa:picture-note";
constexpr std::string_view kNotePrefix = "nf";

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// An SVG's root element comes after at most an XML declaration, comments and a document type.
constexpr size_t kSvgRootReach = 4096;

// The tag declares its own namespace, so the element can be put into any XML without a change to
// the elements around it. The key goes in unescaped, which relies on keys being letters and digits
// only.
std::string StartTag(std::string_view key)
{
    std::string tag = "<";
    tag.append(kNotePrefix).append(":").append(key).append(" xmlns:").append(kNotePrefix).append("=\"");
    tag.append(kNoteNamespace).append("\">");
    return tag;
}

std::string EndTag(std::string_view key)
{
    std::string tag = "</";
    return tag.append(kNotePrefix).append(":").append(key).append(">");
}

std::string NoteElement(const PictureNote& note)
{
    // Base64 has no '<' or '&', so the value needs no escaping and can never be mistaken for the
    // end tag.
    return StartTag(note.Key) + EncodedNoteValue(note).toStdString() + EndTag(note.Key);
}

uint32_t LittleEndian32(std::string_view bytes, size_t offset)
{
    uint32_t value = 0;
    // Takes the bytes from the last to the first, so 28 00 00 00 (hex) gives 40. The test comes
    // before the decrement, which lets the unsigned index stop at 0. Four bytes must exist from
    // offset on.
    for (size_t i = 4; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// A Windows bitmap: "BM", then after the file header one of the known info header sizes.
bool IsBmp(std::string_view bytes)
{
    constexpr std::array<uint32_t, 7> kInfoSizes = {12, 40, 52, 56, 64, 108, 124};
    // The info header's size is at bytes 14 to 17, so the check for 18 bytes must come before it
    // is read.
    return bytes.size() >= 18 && bytes.starts_with("BM") &&
           std::find(kInfoSizes.begin(), kInfoSizes.end(), LittleEndian32(bytes, 14)) != kInfoSizes.end();
}

bool IsSvg(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    // Text that merely mentions "<svg" is refused unless its first character after blanks is '<'.
    // The reach is counted after any byte order mark.
    return first != std::string_view::npos && bytes[first] == '<' &&
           bytes.substr(0, kSvgRootReach).find("<svg") != std::string_view::npos;
}

std::optional<std::string> Decoded(std::string_view base64)
{
    QByteArray compact(base64.data(), static_cast<qsizetype>(base64.size()));
    // Line breaks and indents that an XML tool may have added are dropped first, because the
    // strict decoding below fails on any foreign character.
    compact.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // A damaged note gives none instead of a value with pieces left out. An empty text is not
    // damage: it decodes to an empty value.
    const QByteArray::FromBase64Result result =
        QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return result.decoded.toStdString();
}

}  // namespace

std::optional<std::string> ReadPngNote(std::string_view bytes, std::string_view key)
{
    const std::optional<std::string> text = ReadPngNoteText(bytes, key);
    return text ? Decoded(*text) : std::nullopt;
}

std::optional<std::string> ReadMarkupNote(std::string_view bytes, std::string_view key)
{
    const std::string start = StartTag(key);
    // The first matching element wins; further ones are not looked for, whereas a PNG with two
    // notes under one key gives none. In a PDF the metadata must be stored uncompressed to be
    // found this way.
    const size_t begin = bytes.find(start);
    if (begin == std::string_view::npos)
        return std::nullopt;
    const std::string end = EndTag(key);
    // the end is looked for no further than the longest note, so that a note without one is refused at once
    const std::string_view reach = bytes.substr(begin + start.size(), kMaxPictureNoteBytes + end.size());
    // The window is longer than the limit by the end tag, so a text of exactly
    // kMaxPictureNoteBytes is still accepted.
    const size_t length = reach.find(end);
    if (length == std::string_view::npos)
        return std::nullopt;
    return Decoded(reach.substr(0, length));
}

PictureKind RecognizePicture(std::string_view bytes)
{
    if (bytes.starts_with(kPngSignature))
        return PictureKind::Png;
    if (bytes.starts_with("%PDF-"))
        return PictureKind::Pdf;
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return PictureKind::Jpeg;
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        return PictureKind::Gif;
    if (IsBmp(bytes))
        return PictureKind::Bmp;
    // The kinds begin with different bytes, so no file passes two of these tests and their order
    // does not change the answer.
    if (IsSvg(bytes))
        return PictureKind::Svg;
    return PictureKind::None;
}

std::optional<std::string> ReadPictureNote(std::string_view bytes, std::string_view key)
{
    // Every kind is listed and there is no default, so that a compiler can warn here when a kind
    // is added.
    switch (RecognizePicture(bytes)) {
    case PictureKind::Png: return ReadPngNote(bytes, key);
    case PictureKind::Svg:
    case PictureKind::Pdf: return ReadMarkupNote(bytes, key);
    case PictureKind::None:
    case PictureKind::Bmp:
    case PictureKind::Jpeg:
    case PictureKind::Gif: return std::nullopt;
    }
    return std::nullopt;
}

QString EncodedNoteValue(const PictureNote& note)
{
    return QString::fromLatin1(QByteArray(note.Value.data(), static_cast<qsizetype>(note.Value.size())).toBase64());
}

QByteArray WithSvgMetadata(const QByteArray& svg, const PictureNote& note)
{
    const qsizetype root = svg.indexOf("<svg");
    // The first '>' after "<svg" is taken as the end of the root's start tag, so the root's
    // attribute values must not hold that character.
    const qsizetype rootEnd = root < 0 ? -1 : svg.indexOf('>', root);
    if (rootEnd < 0)
        return svg;
    QByteArray result = svg;
    result.insert(rootEnd + 1,
                  QByteArray("\n<metadata>") + QByteArray::fromStdString(NoteElement(note)) + "</metadata>");
    return result;
}

// The note becomes a property of the one rdf:Description, whose empty rdf:about means the document
// itself. ReadMarkupNote finds it there by its tags alone, without parsing the packet.
QByteArray XmpPacketWith(const PictureNote& note)
{
    return QByteArray(
               "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
               "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
               "<rdf:Description rdf:about=\"\">") +
           QByteArray::fromStdString(NoteElement(note)) +
           "</rdf:Description>\n"
           "</rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end=\"w\"?>";
}
