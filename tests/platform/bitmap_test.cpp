/*
 * Saves small pictures as BMP and PNG files and checks what was written. BMP files are read back
 * as raw bytes and compared field by field, while PNG files are decoded by Qt and compared by
 * pixel. Saving runs in two steps, encoding in memory and then replacing the file, and the failure
 * test makes each step fail in turn. Each file test works in a temporary folder of its own, which
 * is removed afterwards.
 */
#include "platform/bitmap.h"

#include "platform/text_file.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Reads a little-endian number of up to four bytes by going from its last byte to its first and
// shifting each in from the right: 3E 00 00 00 gives 62. An offset past the end makes at() throw,
// which fails the test instead of reading stray memory.
uint32_t Field(const std::string& bytes, size_t offset, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

class BitmapFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "bitmap_test-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so it needs a writable string,
        // and pattern holds the real folder name only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The picture's file written as export writes it: encoded, then replacing any old file.
    static bool Save(const TBitmap& bitmap, const fs::path& path, RasterFileFormat fileFormat, BitmapFileFormat format,
                     std::error_code& error)
    {
        const std::optional<std::string> bytes = bitmap.Encode(fileFormat, format, nullptr, error);
        return bytes && WriteFileAtomically(path, *bytes, error);
    }
    // Saves under the test folder and returns the file's bytes. A failed save is reported here, so
    // callers may ignore the result; an unreadable file comes back as an empty string.
    std::string Saved(const TBitmap& bitmap, const fs::path& name, BitmapFileFormat format,
                      RasterFileFormat fileFormat = RasterFileFormat::Bmp)
    {
        std::error_code error;
        EXPECT_TRUE(Save(bitmap, dir_ / name, fileFormat, format, error)) << error.message();
        return ReadFileBytes(dir_ / name, error).value_or("");
    }

    fs::path dir_;
};

// 10 x 3: black top-left, a light grey and an almost white pixel, the rest white.
void DrawGreys(TBitmap& bitmap)
{
    bitmap.Canvas().SetPixel(0, 0, kColorBlack);
    bitmap.Canvas().SetPixel(4, 1, 0xFEFFFF);
    bitmap.Canvas().SetPixel(9, 2, 0xF0F0F0);
}

TEST_F(BitmapFileTest, MonochromeIsOneBitWithABlackAndWhitePaletteAndOnlyWhiteStaysWhite)
{
    TBitmap bitmap(10, 3);
    DrawGreys(bitmap);
    const std::string file = Saved(bitmap, "mono.bmp", BitmapFileFormat::Monochrome);
    // The 62 bytes are a 14-byte file header, a 40-byte picture header and two palette entries of
    // 4. Ten pixels take ten bits, so two bytes, padded to 4 for each of the 3 rows.
    ASSERT_EQ(file.size(), 62u + 3 * 4);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(Field(file, 2, 4), file.size());
    EXPECT_EQ(Field(file, 10, 4), 62u);  // pixels after the headers and two palette entries
    EXPECT_EQ(Field(file, 14, 4), 40u);
    EXPECT_EQ(Field(file, 18, 4), 10u);
    EXPECT_EQ(Field(file, 22, 4), 3u);
    EXPECT_EQ(Field(file, 26, 2), 1u);
    EXPECT_EQ(Field(file, 28, 2), 1u);
    EXPECT_EQ(Field(file, 30, 4), 0u);
    EXPECT_EQ(Field(file, 34, 4), 12u);
    // The field counts pixels per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
    EXPECT_EQ(Field(file, 38, 4), 3780u);  // 96 dots per inch across and down
    EXPECT_EQ(Field(file, 42, 4), 3780u);
    EXPECT_EQ(Field(file, 46, 4), 2u);
    EXPECT_EQ(Field(file, 50, 4), 2u);  // both entries important
    EXPECT_EQ(Field(file, 54, 4), 0x000000u);
    EXPECT_EQ(Field(file, 58, 4), 0xFFFFFFu);
    // rows bottom-up, most significant bit first, each padded to four bytes with zeros
    const std::string rows = file.substr(62);
    // Set bits are white. The bottom row has only pixel 9 dark, 11111111 10, which is FF 80; the
    // middle row has pixel 4 dark, F7 C0; the top row has pixel 0 dark, 7F C0. The length 12 is
    // given because the string would otherwise end at its first zero byte.
    EXPECT_EQ(rows, std::string("\xFF\x80\0\0"
                                "\xF7\xC0\0\0"
                                "\x7F\xC0\0\0",
                                12));
}

TEST_F(BitmapFileTest, ColorIsTwentyFourBitsBlueGreenRed)
{
    TBitmap bitmap(3, 2);
    bitmap.Canvas().SetPixel(0, 0, 0x0000FF);
    bitmap.Canvas().SetPixel(2, 1, 0x123456);
    const std::string file = Saved(bitmap, "color.bmp", BitmapFileFormat::Color);
    // Three pixels of 3 bytes make 9, padded to 12 for each row, and the headers take 54 because
    // there is no palette.
    ASSERT_EQ(file.size(), 54u + 2 * 12);
    EXPECT_EQ(Field(file, 2, 4), file.size());
    EXPECT_EQ(Field(file, 10, 4), 54u);
    EXPECT_EQ(Field(file, 18, 4), 3u);
    EXPECT_EQ(Field(file, 22, 4), 2u);
    EXPECT_EQ(Field(file, 28, 2), 24u);
    EXPECT_EQ(Field(file, 34, 4), 24u);
    EXPECT_EQ(Field(file, 38, 4), 3780u);
    EXPECT_EQ(Field(file, 42, 4), 3780u);
    EXPECT_EQ(Field(file, 46, 4), 0u);
    const std::string rows = file.substr(54);
    // The bottom row comes first, ending in the pixel 0x123456. Its highest byte is blue, so it is
    // stored as 12 34 56, and pure red, 0x0000FF, as 00 00 FF.
    EXPECT_EQ(rows, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x12\x34\x56\0\0\0"
                                "\0\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0",
                                24));
}

TEST_F(BitmapFileTest, APngHoldsTheSamePicture)
{
    TBitmap bitmap(10, 3);
    DrawGreys(bitmap);
    Saved(bitmap, "mono.PNG", BitmapFileFormat::Monochrome, RasterFileFormat::Png);
    Saved(bitmap, "color.png", BitmapFileFormat::Color, RasterFileFormat::Png);

    const QImage mono((dir_ / "mono.PNG").c_str(), "PNG");
    ASSERT_EQ(mono.size(), QSize(10, 3));
    // A black and white picture must not be stored in full colour, which Qt would load with a
    // greater depth.
    EXPECT_LE(mono.depth(), 8);
    // The mask drops the alpha byte that QImage puts on top. Even the pixel 0xFEFFFF, one step
    // from white, has to come out black.
    for (auto [x, y, white] : {std::tuple{0, 0, false}, {4, 1, false}, {9, 2, false}, {5, 0, true}, {9, 0, true}})
        EXPECT_EQ(mono.pixel(x, y) & 0xFFFFFF, white ? 0xFFFFFFu : 0u) << x << "," << y;

    const QImage color((dir_ / "color.png").c_str(), "PNG");
    ASSERT_EQ(color.size(), QSize(10, 3));
    EXPECT_EQ(color.pixel(9, 2) & 0xFFFFFF, 0xF0F0F0u);
    // QImage keeps red in the higher byte and TBitmap keeps blue there, so 0xFEFFFF is read back
    // as 0xFFFFFE.
    EXPECT_EQ(color.pixel(4, 1) & 0xFFFFFF, 0xFFFFFEu);  // red 0xFF, green 0xFF, blue 0xFE
}

TEST_F(BitmapFileTest, MissingFoldersAreCreated)
{
    const TBitmap bitmap(4, 4);
    EXPECT_FALSE(Saved(bitmap, "a/b/c.bmp", BitmapFileFormat::Color).empty());
}

TEST_F(BitmapFileTest, AFailedSaveLeavesTheExistingFileAlone)
{
    std::ofstream(dir_ / "old.bmp") << "old";
    std::error_code error;
    // A picture without pixels can't be encoded, so Save stops before it touches the file.
    const TBitmap empty(0, 0);
    EXPECT_FALSE(Save(empty, dir_ / "old.bmp", RasterFileFormat::Bmp, BitmapFileFormat::Color, error));
    EXPECT_TRUE(error);

    const TBitmap bitmap(4, 4);
    // Cleared so that the check below can't pass on the reason left by the first failure.
    error.clear();
    // Here the encoding succeeds and the writing fails, because old.bmp is a file and can't serve
    // as a folder.
    EXPECT_FALSE(Save(bitmap, dir_ / "old.bmp" / "new.bmp", RasterFileFormat::Bmp, BitmapFileFormat::Color, error));
    EXPECT_TRUE(error);
    EXPECT_EQ(ReadFileBytes(dir_ / "old.bmp", error).value_or(""), "old");
}

TEST(Bitmap, StartsWhiteAndReadsBlackOutside)
{
    const TBitmap bitmap(5, 4);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 4);
    EXPECT_EQ(bitmap.Pixel(4, 3), kColorWhite);
    // Valid columns run from 0 to 4, so 5 is the first one outside.
    EXPECT_EQ(bitmap.Pixel(5, 0), kColorBlack);
    EXPECT_EQ(bitmap.Pixel(0, -1), kColorBlack);
}

}  // namespace
