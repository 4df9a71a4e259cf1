#include "platform/png_writer.h"
#include "platform/picture_note_format.h"
#include "platform/picture_note_png.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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

// A smoothly drawn disk of the colour on a clear ground: its edge pixels are partly transparent.
QImage DiskOnClearGround(const QColor& colour)
{
    QImage picture(24, 24, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    return picture;
}

// Read back, the smoothed edge of a coloured sign on a clear ground keeps the sign's colour and
// only lets the ground through, as it was drawn.
TEST(PngWriter, TheSmoothEdgesOfATransparentPictureKeepTheirColour)
{
    const QColor red(200, 10, 20);
    const QImage source = DiskOnClearGround(red);
    const std::optional<QByteArray> png = EncodeSmoothPng(source, nullptr, {1, true});
    ASSERT_TRUE(png);

    const QImage read = QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(read.size(), source.size());
    int edge = 0;
    std::vector<std::string> faded;
    for (int y = 0; y < read.height(); ++y) {
        for (int x = 0; x < read.width(); ++x) {
            const QRgb pixel = read.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (alpha < 64 || alpha == 255)  // fainter pixels carry too few bits of their colour
                continue;
            ++edge;
            const int off = std::max({std::abs(qRed(pixel) - red.red()), std::abs(qGreen(pixel) - red.green()),
                                      std::abs(qBlue(pixel) - red.blue())});
            if (off > 255 / alpha + 1)  // what premultiplying by alpha left of the colour's precision
                faded.push_back(QColor::fromRgba(pixel).name(QColor::HexArgb).toStdString() + " at " +
                                std::to_string(x) + "," + std::to_string(y));
        }
    }
    EXPECT_TRUE(faded.empty()) << faded.size() << " of " << edge << " edge pixels, first " << faded.front();
    EXPECT_GT(edge, 8);
}

TEST(PngWriter, EmptyPictureGivesNoFile) { EXPECT_FALSE(EncodeSmoothPng(QImage(), nullptr, {})); }

}  // namespace
