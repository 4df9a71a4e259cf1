// A canvas keeps the Qt fonts it drew with: texts in different fonts, one after another on one
// canvas, draw and measure as each does on a canvas of its own.
#include "platform/qt_font_cache.h"
#include "platform/bitmap.h"
#include "platform/qt_canvas.h"
#include "platform/text_metrics.h"
#include "platform/vector_canvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 40;
constexpr const char* kText = "Hxg";

// Each differs from the first in one of what makes a font, the last in its colour alone.
const TFont kFonts[] = {
    {"Times New Roman", 12, false, false, kColorBlack}, {"Times New Roman", 12, true, false, kColorBlack},
    {"Times New Roman", 12, false, true, kColorBlack},  {"Times New Roman", 16, false, false, kColorBlack},
    {"Arial", 12, false, false, kColorBlack},           {"Symbol", 12, false, false, kColorBlack},
    {"Times New Roman", 12, false, false, 0x0000FF},
};

// A canvas of either kind over a picture that can be looked at while it draws.
class CanvasUnderTest {
public:
    virtual ~CanvasUnderTest() = default;
    virtual TCanvas& Canvas() = 0;
    virtual QImage Picture() const = 0;
};

class BitmapCanvas final : public CanvasUnderTest {
public:
    TCanvas& Canvas() override { return bitmap_.Canvas(); }
    QImage Picture() const override { return BitmapImage(bitmap_).convertToFormat(QImage::Format_RGB32); }

private:
    TBitmap bitmap_{kWidth, kHeight};
};

class ShapesCanvas final : public CanvasUnderTest {
public:
    ShapesCanvas() { image_.fill(Qt::white); }
    TCanvas& Canvas() override { return canvas_; }
    QImage Picture() const override { return image_.copy(); }

private:
    QImage image_{kWidth, kHeight, QImage::Format_RGB32};
    QPainter painter_{&image_};
    TVectorCanvas canvas_{painter_, kWidth, kHeight, false};
};

enum class CanvasKind { Bitmap, Shapes };

std::unique_ptr<CanvasUnderTest> MakeCanvas(CanvasKind kind)
{
    if (kind == CanvasKind::Bitmap)
        return std::make_unique<BitmapCanvas>();
    return std::make_unique<ShapesCanvas>();
}

struct Drawn {
    QImage Picture;
    TTextMetrics Metrics;
};

Drawn DrawIn(CanvasUnderTest& target, const TFont& font)
{
    TCanvas& canvas = target.Canvas();
    canvas.Brush = {bsSolid, kColorWhite};
    canvas.FillRect({0, 0, kWidth, kHeight});
    canvas.Font = font;
    canvas.TextOut(4, 4, kText);
    return {target.Picture(), canvas.TextMetrics(kText)};
}

class FontCacheTest : public testing::TestWithParam<CanvasKind> {};

TEST_P(FontCacheTest, TextsInDifferentFontsOnOneCanvasDrawAsOnCanvasesOfTheirOwn)
{
    const std::unique_ptr<CanvasUnderTest> shared = MakeCanvas(GetParam());
    std::vector<QImage> alone;
    for (const TFont& font : kFonts) {
        SCOPED_TRACE(font.Name + " " + std::to_string(font.Size) + (font.Bold ? " bold" : "") +
                     (font.Italic ? " italic" : "") + " colour " + std::to_string(font.Color));
        const Drawn own = DrawIn(*MakeCanvas(GetParam()), font);
        const Drawn after = DrawIn(*shared, font);
        EXPECT_EQ(after.Picture, own.Picture);
        EXPECT_EQ(after.Metrics, own.Metrics);
        EXPECT_EQ(own.Metrics, MeasureText(font, kText));
        for (const QImage& other : alone)
            EXPECT_NE(own.Picture, other) << "each font draws the text differently";
        alone.push_back(own.Picture);
    }
}

INSTANTIATE_TEST_SUITE_P(Canvases, FontCacheTest, testing::Values(CanvasKind::Bitmap, CanvasKind::Shapes),
                         [](const testing::TestParamInfo<CanvasKind>& info) {
                             return info.param == CanvasKind::Bitmap ? "Bitmap" : "Shapes";
                         });

// A canvas that draws for a whole session meets more fonts than it keeps: it starts afresh, and
// every font still measures as its own.
TEST(FontCache, PastItsBoundEveryFontStillMeasuresAsItsOwn)
{
    TQtFontCache cache;
    const auto sized = [](int32_t size) { return TFont{.Size = size}; };
    const int32_t most = static_cast<int32_t>(TQtFontCache::kMostFonts);
    for (int32_t size = 1; size <= most + 10; ++size)
        EXPECT_EQ(cache.Measure(sized(size), kText), MeasureText(sized(size), kText)) << size;
    EXPECT_EQ(cache.Measure(sized(3), kText), MeasureText(sized(3), kText));
}

}  // namespace
