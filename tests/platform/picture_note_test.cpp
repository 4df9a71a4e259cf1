/*
 * Puts a keyed note of arbitrary bytes into PNG, SVG and PDF pictures and reads it back, also from
 * files that are assembled by hand, cut, damaged or far too large. Written makes a small real
 * picture through TBitmap or TVectorPicture, with or without a note. PngWith joins chunks from
 * PngChunk instead, whose data may come from Deflated or InflatingStream. Both routes end in
 * ReadPictureNote, which gives the value or nullopt. The last test turns to RecognizePicture,
 * which tells kinds of picture apart by their bytes.
 */
#include "platform/picture_note.h"

#include "platform/bitmap.h"
#include "platform/vector_picture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Bytes that no text container takes as they are: NUL, line ends, markup, high bytes.
const std::string kAwkwardValue = "%HEAD\r\nline\0two\r\n<a & b>]]></nf:Key>\xFF\xFE\x80\n\r"s;

// Any format name other than png, bmp and svg gives a PDF; a null note leaves the picture without
// one.
std::string Written(const std::string& format, const PictureNote* note)
{
    std::error_code error;
    std::optional<std::string> bytes;
    if (format == "png" || format == "bmp") {
        TBitmap bitmap(12, 8);
        bitmap.Canvas().SetPixel(3, 3, kColorBlack);
        bytes = bitmap.Encode(format == "png" ? RasterFileFormat::Png : RasterFileFormat::Bmp, BitmapFileFormat::Color,
                              note, error);
    } else {
        TVectorPicture picture(format == "svg" ? VectorFileFormat::Svg : VectorFileFormat::Pdf, 12, 8, false, note);
        picture.Canvas().SetPixel(3, 3, kColorBlack);
        bytes = picture.Finish(error);
    }
    // ASSERT_TRUE would need a function that returns void, so a failed encoding is recorded here
    // and the caller goes on with an empty string.
    EXPECT_TRUE(bytes) << format << ": " << error.message();
    return bytes.value_or("");
}

TEST(PictureNote, PngSvgAndPdfGiveBackTheNoteByteForByte)
{
    // The value contains the closing tag that ends a note of this key in the PDF, so writing it
    // unencoded would end the note too early.
    const PictureNote note{"Key", kAwkwardValue};
    // The awkward bytes come last, so a long note that is cut short loses them.
    const PictureNote large{"Large", std::string(200000, 'x') + kAwkwardValue};
    for (const std::string format : {"png", "svg", "pdf"}) {
        SCOPED_TRACE(format);
        const std::string bytes = Written(format, &note);
        EXPECT_EQ(ReadPictureNote(bytes, "Key"), kAwkwardValue);
        EXPECT_EQ(ReadPictureNote(bytes, "Other"), std::nullopt);
        EXPECT_EQ(ReadPictureNote(Written(format, nullptr), "Key"), std::nullopt);
        EXPECT_EQ(ReadPictureNote(Written(format, &large), "Large"), large.Value);
    }
    // Encoding a BMP must succeed even when a note is given, but no note comes back from it.
    EXPECT_EQ(ReadPictureNote(Written("bmp", &note), "Key"), std::nullopt);
}

std::string BigEndian32(uint32_t value)
{
    // Each cast keeps the low eight bits: 0x01020304 gives the bytes 1, 2, 3, 4.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string PngChunk(const std::string& type, const std::string& data)
{
    // PNG's CRC covers the type and the data but not the length, and the length counts the data
    // alone.
    const std::string typed = type + data;
    return BigEndian32(static_cast<uint32_t>(data.size())) + typed +
           BigEndian32(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

// A one-pixel PNG with the given chunks before its image data.
std::string PngWith(const std::vector<std::string>& chunks)
{
    // The s suffix keeps the NUL bytes of the 13-byte header: width 1, height 1, bit depth 8,
    // greyscale, then three zero method bytes.
    std::string png = "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", "\0\0\0\x01\0\0\0\x01\x08\0\0\0\0"s);
    for (const std::string& chunk : chunks)
        png += chunk;
    return png + PngChunk("IDAT", "\x78\x01\x63\x60\x00\x00\x00\x02\x00\x01") + PngChunk("IEND", "");
}

std::string Deflated(const std::string& bytes)
{
    // compressBound allows for the worst case; compress then sets size to the length really
    // written, and the string is cut to it.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    stream.resize(size);
    return stream;
}

// A zlib stream of a thousandth of the size it inflates to: mebibytes MiB of "A", which is
// base64 too. Each mebibyte is deflated on its own, so its blocks are repeated as they stand.
std::string InflatingStream(size_t mebibytes)
{
    const std::string piece(size_t{1} << 20, 'A');
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    std::string block(compressBound(piece.size()), '\0');
    // Runs one deflate call on the shared stream state and returns just the bytes it wrote; the
    // output buffer is filled from its start each time.
    const auto deflatePiece = [&](const std::string& in, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        z.next_out = reinterpret_cast<Bytef*>(block.data());
        z.avail_out = static_cast<uInt>(block.size());
        deflate(&z, flush);
        return block.substr(0, block.size() - z.avail_out);
    };
    // A full flush ends on a byte boundary and forgets earlier input, so what follows the two
    // header bytes can be repeated without referring back to other output.
    std::string stream = deflatePiece(piece, Z_FULL_FLUSH);
    const std::string header = stream.substr(0, 2);
    const std::string repeated = stream.substr(2);
    // With no input left, this gives the closing empty block and the four checksum bytes.
    std::string tail = deflatePiece("", Z_FINISH);
    deflateEnd(&z);
    // deflate has summed a single mebibyte, so the checksum over all the repetitions is worked out
    // here and replaces the tail's last four bytes.
    uLong adler = adler32(0, nullptr, 0);
    for (size_t i = 0; i < mebibytes; ++i)
        adler = adler32(adler, reinterpret_cast<const Bytef*>(piece.data()), static_cast<uInt>(piece.size()));
    stream = header;
    for (size_t i = 0; i < mebibytes; ++i)
        stream += repeated;
    return stream + tail.substr(0, tail.size() - 4) + BigEndian32(static_cast<uint32_t>(adler));
}

TEST(PictureNote, EveryKindOfPngTextChunkCarriesANote)
{
    const std::string base64 = "Zm9ybXVsYQ==";  // "formula"
    const std::string chunks[] = {
        PngChunk("tEXt", "Key\0"s + base64),
        PngChunk("zTXt", "Key\0\0"s + Deflated(base64)),
        PngChunk("iTXt", "Key\0\0\0hu\0Kulcs\0"s + base64),
        PngChunk("iTXt", "Key\0\x01\0hu\0Kulcs\0"s + Deflated(base64)),
    };
    for (const std::string& chunk : chunks) {
        // A chunk with another key comes first, so the reader has to go past it. The key "Ke" must
        // not match as a prefix of "Key".
        const std::string png = PngWith({PngChunk("tEXt", "Other\0x"s), chunk});
        EXPECT_EQ(ReadPictureNote(png, "Key"), "formula") << chunk.substr(4, 4);
        EXPECT_EQ(ReadPictureNote(png, "Ke"), std::nullopt);
    }
}

// A small chunk that inflates to gigabytes, or many notes of the same key, must cost no more
// than one note of the longest length.
TEST(PictureNote, ANoteIsReadUpToItsBoundOnceAndRefusedBeyond)
{
    // Ten mebibytes of base64 are within the bound. Each "A" stands for six zero bits, so four of
    // them give three NUL bytes and the whole gives 7,864,320.
    const std::string tenMebibytes = InflatingStream(10);
    EXPECT_TRUE(ReadPictureNote(PngWith({PngChunk("zTXt", "Key\0\0"s + tenMebibytes)}), "Key") ==
                std::string((size_t{10} << 20) / 4 * 3, '\0'));
    const std::string pastTheBound = PngChunk("zTXt", "Key\0\0"s + InflatingStream(100));
    // One such chunk is accepted above, so it is the second that brings the refusal.
    const std::string twice = PngChunk("zTXt", "Key\0\0"s + tenMebibytes);
    EXPECT_FALSE(ReadPictureNote(PngWith({pastTheBound}), "Key"));
    EXPECT_FALSE(ReadPictureNote(PngWith({twice, twice}), "Key"));
    // The chunk's length and CRC are right here; only the zlib stream inside it breaks off.
    EXPECT_FALSE(ReadPictureNote(PngWith({PngChunk("zTXt", "Key\0\0"s + tenMebibytes.substr(0, 5000))}), "Key"));

    const PictureNote note{"Key", "formula"};
    std::string svg = Written("svg", &note);
    // The inserted characters alone fill the bound, and the 12 of the old value after them go past
    // it.
    svg.insert(svg.find("Zm9y"), std::string(kMaxPictureNoteBytes, 'A'));
    EXPECT_FALSE(ReadPictureNote(svg, "Key"));
}

TEST(PictureNote, ADamagedNoteReadsAsNone)
{
    const PictureNote note{"Key", "formula"};
    std::string svg = Written("svg", &note);
    const size_t value = svg.find("Zm9y");  // base64 of "for"
    ASSERT_NE(value, std::string::npos);
    // An asterisk is not in the base64 alphabet, so the value cannot be decoded.
    svg[value] = '*';
    EXPECT_EQ(ReadPictureNote(svg, "Key"), std::nullopt);
    std::string cut = Written("pdf", &note);
    cut.erase(cut.find("</nf:Key>"));
    EXPECT_EQ(ReadPictureNote(cut, "Key"), std::nullopt);
}

// A download or copy broken off anywhere in the note's chunk, up to its last checksum byte, leaves
// no note: the text may be whole, but nothing shows that it is.
TEST(PictureNote, APngCutInsideItsNoteReadsAsNone)
{
    const std::string chunk = PngChunk("tEXt", "Key\0Zm9ybXVsYQ=="s);
    const std::string png = PngWith({chunk});
    const size_t end = png.find(chunk) + chunk.size();
    // The whole file must give its note first, or the cuts below would prove nothing.
    ASSERT_EQ(ReadPictureNote(png, "Key"), "formula");
    // The chunk is 28 bytes long, 12 of framing and 16 of data, so the cuts run from none of it
    // present to one checksum byte missing.
    for (size_t cut = end - chunk.size(); cut < end; ++cut)
        EXPECT_EQ(ReadPictureNote(png.substr(0, cut), "Key"), std::nullopt)
            << end - cut << " bytes short of the chunk's end";
}

TEST(PictureNote, PicturesAreKnownByTheirContent)
{
    struct Case {
        std::string Bytes;
        PictureKind Kind;
    };
    // The second SVG has a byte order mark, blank space, a declaration and a comment before its
    // root element. The texts of kind None are near misses: one starts with BMP's two letters,
    // another with PDF's percent sign.
    const Case cases[] = {
        {Written("png", nullptr), PictureKind::Png},
        {Written("svg", nullptr), PictureKind::Svg},
        {Written("pdf", nullptr), PictureKind::Pdf},
        {Written("bmp", nullptr), PictureKind::Bmp},
        {"\xFF\xD8\xFF\xE0 jfif", PictureKind::Jpeg},
        {"GIF89a....", PictureKind::Gif},
        {"\xEF\xBB\xBF\n  <?xml version=\"1.0\"?>\n<!-- drawn -->\n<svg width=\"1\"/>", PictureKind::Svg},
        {"%HEAD\r\nNimbrosa Formula version: 1.10\r\n", PictureKind::None},
        {"BMW and <svg> in a text", PictureKind::None},
        {"<html><body>no picture</body></html>", PictureKind::None},
        {"", PictureKind::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecognizePicture(c.Bytes), c.Kind) << c.Bytes.substr(0, 20);
}

}  // namespace
