#include "platform/picture_note.h"

#include "platform/bitmap.h"
#include "platform/vector_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Bytes that no text container takes as they are: NUL, line ends, markup, high bytes.
const std::string kAwkwardValue = "%HEAD\r\nline\0two\r\n<a & b>]]></nf:Key>\xFF\xFE\x80\n\r"s;

std::string Written(const std::string& format, const PictureNote* note)
{
    std::error_code error;
    std::optional<std::string> bytes;
    if (format == "png" || format == "bmp") {
        TBitmap bitmap(12, 8);
        bitmap.Canvas().SetPixel(3, 3, kColorBlack);
        bytes = bitmap.Encode(format == "png" ? RasterFileFormat::Png : RasterFileFormat::Bmp,
                              BitmapFileFormat::Color, note, error);
    } else {
        TVectorPicture picture(format == "svg" ? VectorFileFormat::Svg : VectorFileFormat::Pdf, 12, 8, false, note);
        picture.Canvas().SetPixel(3, 3, kColorBlack);
        bytes = picture.Finish(error);
    }
    EXPECT_TRUE(bytes) << format << ": " << error.message();
    return bytes.value_or("");
}

TEST(PictureNote, PngSvgAndPdfGiveBackTheNoteByteForByte)
{
    const PictureNote note{"Key", kAwkwardValue};
    const PictureNote large{"Large", std::string(200000, 'x') + kAwkwardValue};
    for (const std::string format : {"png", "svg", "pdf"}) {
        SCOPED_TRACE(format);
        const std::string bytes = Written(format, &note);
        EXPECT_EQ(ReadPictureNote(bytes, "Key"), kAwkwardValue);
        EXPECT_EQ(ReadPictureNote(bytes, "Other"), std::nullopt);
        EXPECT_EQ(ReadPictureNote(Written(format, nullptr), "Key"), std::nullopt);
        EXPECT_EQ(ReadPictureNote(Written(format, &large), "Large"), large.Value);
    }
    EXPECT_EQ(ReadPictureNote(Written("bmp", &note), "Key"), std::nullopt);
}

TEST(PictureNote, ADamagedNoteReadsAsNone)
{
    const PictureNote note{"Key", "formula"};
    std::string svg = Written("svg", &note);
    const size_t value = svg.find("Zm9y");  // base64 of "for"
    ASSERT_NE(value, std::string::npos);
    svg[value] = '*';
    EXPECT_EQ(ReadPictureNote(svg, "Key"), std::nullopt);
    std::string cut = Written("pdf", &note);
    cut.erase(cut.find("</nf:Key>"));
    EXPECT_EQ(ReadPictureNote(cut, "Key"), std::nullopt);
}

TEST(PictureNote, PicturesAreKnownByTheirContent)
{
    struct Case {
        std::string Bytes;
        PictureKind Kind;
    };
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
