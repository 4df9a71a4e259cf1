/*
 * Encodes small pictures with EncodeSmoothPng and reads them back through Qt's own PNG reader, so
 * the writer is checked against an independent one. Each WriterCase chooses what Sample draws and
 * names the pixel format the reader must then report. Pixels, resolution and the embedded note
 * text are compared after the same single encoding.
 */
#include "platform/picture_note_format.h"
#include "platform/picture_note_png.h"
#include "platform/png_writer.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// A picture with a white ground, a black bar and a mid-grey square; coloured adds a red dot
// and transparent leaves a corner clear.
QImage Sample(bool coloured, bool transparent)
{
    QImage picture(7, 5, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    for (int x = 0; x < 7; ++x)
        picture.setPixel(x, 2, qRgb(0, 0, 0));
    picture.setPixel(1, 1, qRgb(128, 128, 128));
    if (coloured)
        picture.setPixel(5, 4, qRgb(200, 10, 20));
    if (transparent)
        picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return picture;
}

struct WriterCase {
    bool Coloured;
    bool Transparent;
    // Shows the colour type the file was written with: grey alone reads as Grayscale8, opaque
    // colour as RGB32, and a clear corner as ARGB32.
    QImage::Format ReadFormat;
};

class PngWriterTest : public testing::TestWithParam<WriterCase> {};

TEST_P(PngWriterTest, ReadsBackAsWrittenWithResolutionAndNote)
{
    const WriterCase c = GetParam();
    const QImage source = Sample(c.Coloured, c.Transparent);
    const PictureNote note{"formula", "line one\r\nline two"};
    const std::optional<QByteArray> png = EncodeSmoothPng(source, &note, {3, c.Transparent});
    ASSERT_TRUE(png);

    // QBuffer takes a pointer to a mutable array, though the reader only reads from it.
    QBuffer buffer(const_cast<QByteArray*>(&*png));
    QImageReader reader(&buffer, "PNG");
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(read.format(), c.ReadFormat);
    // 288 / 0.0254 is 11338.58 dots per metre, rounded to 11339.
    EXPECT_EQ(read.dotsPerMeterX(), 11339);  // 288 dpi
    EXPECT_EQ(read.dotsPerMeterY(), 11339);
    // The source is premultiplied and the read format varies, so both are brought to one format
    // before their pixels are compared.
    const QImage expected = source.convertToFormat(QImage::Format_ARGB32);
    const QImage actual = read.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x)
            EXPECT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
    const std::string bytes = png->toStdString();
    // This reader returns the text as it stands in the file, so it is compared with the encoded
    // value and not with the note's own.
    EXPECT_EQ(ReadPngNoteText(bytes, "formula"), EncodedNoteValue(note).toStdString());
}

INSTANTIATE_TEST_SUITE_P(ColourTypes, PngWriterTest,
                         testing::Values(WriterCase{false, false, QImage::Format_Grayscale8},
                                         WriterCase{true, false, QImage::Format_RGB32},
                                         WriterCase{true, true, QImage::Format_ARGB32}));

TEST(PngWriter, EmptyPictureGivesNoFile) { EXPECT_FALSE(EncodeSmoothPng(QImage(), nullptr, {})); }

}  // namespace
