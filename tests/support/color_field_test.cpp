/*
 * Tests the spectrum picture and the TmColor control that shows it. The picture is checked by
 * turning its pixels back into hue, luminance and saturation. The control keeps the last picked
 * colour and the marker position between calls to ColorAt, so the outcome of a call outside the
 * picture depends on the calls before it.
 */
#include "support/color_field.h"

#include "control_test_support.h"
#include "support/colors.h"

namespace {

ColorValue PixelAt(const QImage& image, int x, int y)
{
    // QRgb holds red above blue while a ColorValue holds red in the lowest byte, so the channels
    // are repacked one by one.
    const QRgb pixel = image.pixel(x, y);
    return RgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

TEST(SpectrumPictureTest, HueRunsAcrossLightnessDown)
{
    const QImage picture = SpectrumPicture();
    ASSERT_EQ(picture.size(), QSize(123, 86));
    // Half of the 86 rows. Luminance is near 120 there, far from the white and black ends where a
    // hue can no longer be told.
    const int middle = 43;
    EXPECT_EQ(RGBToHLS(PixelAt(picture, 0, middle)).Hue, 0);  // red
    // Below every hue, so that hue 0 in the first column counts as a rise.
    int lastHue = -1;
    for (int x = 0; x < picture.width(); x += 10) {
        const HlsTriple hls = RGBToHLS(PixelAt(picture, x, middle));
        EXPECT_GT(hls.Hue, lastHue) << x;
        EXPECT_GE(hls.Saturation, 230) << x;
        lastHue = hls.Hue;
    }
    for (int x : {0, 60, 122}) {
        EXPECT_GE(RGBToHLS(PixelAt(picture, x, 0)).Luminance, 230) << x;
        EXPECT_LE(RGBToHLS(PixelAt(picture, x, 85)).Luminance, 10) << x;
        EXPECT_NEAR(RGBToHLS(PixelAt(picture, x, middle)).Luminance, 120, 3) << x;
    }
}

class ColorFieldTest : public ControlWindowTest {
protected:
    void SetUp() override
    {
        ControlWindowTest::SetUp();
        // The window is the parent and deletes the field, so the test does not.
        field_ = new TmColor(&window_);
        field_->move(5, 5);
        // Comes after the field is made, because a child added to a window already shown stays
        // hidden.
        ShowWindow();
    }

    TmColor* field_ = nullptr;
};

TEST_F(ColorFieldTest, ReadsInsideThePictureAndRepeatsTheLastColourOutside)
{
    EXPECT_EQ(field_->size(), QSize(123, 86));
    EXPECT_EQ(field_->PickedColor(), kColorBlack);
    EXPECT_EQ(field_->Marker(), QPoint(-10, -10));
    struct Case {
        int X, Y;
        bool Inside;
    };
    // Column 0 and row 0 count as outside, so 1,1 and 122,85 are the extreme points inside. The
    // order matters: the first four rows still expect black and the marker at -10,-10, and -5,5
    // expects what 1,1 left behind.
    const Case cases[] = {{0, 10, false}, {10, 0, false}, {123, 10, false}, {10, 86, false},
                          {1, 1, true},   {-5, 5, false}, {122, 85, true},  {60, 40, true}};
    ColorValue last = kColorBlack;
    QPoint marker(-10, -10);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
        if (c.Inside) {
            last = PixelAt(field_->Spectrum(), c.X, c.Y);
            marker = {c.X, c.Y};
        }
        EXPECT_EQ(field_->ColorAt(c.X, c.Y), last);
        EXPECT_EQ(field_->PickedColor(), last);
        EXPECT_EQ(field_->Marker(), marker);
    }
}

TEST_F(ColorFieldTest, AutoSizeTakesThePicturesSize)
{
    field_->SetAutoSize(false);
    field_->resize(50, 40);
    EXPECT_EQ(field_->size(), QSize(50, 40));
    field_->SetAutoSize(true);
    EXPECT_EQ(field_->size(), QSize(123, 86));
}

TEST_F(ColorFieldTest, MarkerShowsOnlyWhenAskedFor)
{
    // Places the marker at 60,40. The first picture shows that it stays unpainted until asked for.
    field_->ColorAt(60, 40);
    const QImage without = field_->grab().toImage();
    EXPECT_EQ(without.pixel(60, 40), field_->Spectrum().pixel(60, 40));
    field_->SetDrawMarker(true);
    const QImage with = field_->grab().toImage();
    EXPECT_EQ(with.pixel(56, 39), qRgb(0, 0, 0));  // the left end of the plus
    EXPECT_EQ(with.pixel(60, 36), qRgb(0, 0, 0));  // its top
    EXPECT_EQ(with.pixel(60, 50), field_->Spectrum().pixel(60, 50));
}

}  // namespace
