/*
 * Runs the same drawing on a bitmap's canvas and on a vector picture's canvas and compares the
 * results. A Drawing is a function that takes a canvas, so BitmapOf, SvgOf and SvgPictureOf can
 * each run it on a target of their own. Shapes along the axes must match pixel for pixel; slanted,
 * curved and wide ones get some tolerance at their edges. Other tests search the SVG source for
 * text, fonts, colours and size, or give the PDF to pdfinfo and pdftoppm and check what those
 * report.
 */
#include "platform/vector_picture.h"

#include "common/picture_compare.h"
#include "platform/bitmap.h"
#include "platform/qt_canvas.h"

#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 48;
// Red sits in the lowest byte, the reverse of SVG's order: this value is written there as #ff0000.
constexpr ColorValue kRed = 0x0000FF;

using Drawing = std::function<void(TCanvas&)>;

QImage BitmapOf(const Drawing& draw)
{
    TBitmap bitmap(kSize, kSize);
    draw(bitmap.Canvas());
    return BitmapImage(bitmap).convertToFormat(QImage::Format_RGB32);
}

// A failed Finish gives an empty string and its error is dropped. A test that looks for something
// absent from the SVG therefore also has to look for something present, or it would pass on no
// output.
std::string SvgOf(const Drawing& draw, bool blackAndWhite = false)
{
    TVectorPicture picture(VectorFileFormat::Svg, kSize, kSize, blackAndWhite);
    draw(picture.Canvas());
    std::error_code error;
    return picture.Finish(error).value_or("");
}

QImage SvgPictureOf(const Drawing& draw) { return RenderSvg(SvgOf(draw), QSize(kSize, kSize)); }

// Needs at least one point, as front() of an empty vector is undefined. A closed shape has to
// repeat its first point at the end.
void Polyline(TCanvas& canvas, const std::vector<TPoint>& points)
{
    canvas.MoveTo(points.front().X, points.front().Y);
    for (size_t i = 1; i < points.size(); ++i)
        canvas.LineTo(points[i].X, points[i].Y);
}

// The lambda captures by value because it runs after this function has returned, and more than
// once: for the bitmap and again for the SVG.
Drawing Lines(int32_t style, int32_t width, std::vector<TPoint> points)
{
    return [=](TCanvas& canvas) {
        canvas.Pen = {style, width, kColorBlack, PenMode::Copy};
        Polyline(canvas, points);
    };
}

Drawing Filled(int32_t brushStyle, std::vector<TPoint> points)
{
    return [=](TCanvas& canvas) {
        canvas.Brush = {brushStyle, kColorBlack};
        canvas.FillPolygon(points);
    };
}

// The cases below use equal end points, such as {0, 0} twice, for the whole ellipse. Otherwise the
// arc runs counterclockwise on the screen: from the top {20, 2} to the bottom {20, 46} it is the
// left half.
Drawing ArcOf(int32_t width, TRect box, TPoint from, TPoint to)
{
    return [=](TCanvas& canvas) {
        canvas.Pen = {psSolid, width, kColorBlack, PenMode::Copy};
        canvas.Arc(box, from, to);
    };
}

// One character per pixel and one text line per row, so that two images compare as strings and a
// failure prints both as readable pictures.
std::string InkMap(const QImage& image)
{
    std::string map;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            map += IsInk(image, x, y) ? '#' : '.';
        map += '\n';
    }
    return map;
}

// Lines along the axes, their dashes and their end pixels fall on whole pixels: the SVG shows
// exactly the bitmap's pixels.
TEST(VectorPicture, AxisAlignedShapesCoverExactlyTheBitmapPixels)
{
    struct Case {
        const char* Name;
        Drawing Draw;
    };
    const Case cases[] = {
        {"rightwards", Lines(psSolid, 1, {{2, 5}, {30, 5}})},
        {"upwards", Lines(psSolid, 1, {{10, 40}, {10, 3}})},
        {"a closed square", Lines(psSolid, 1, {{5, 5}, {40, 5}, {40, 40}, {5, 40}, {5, 5}})},
        {"dotted", Lines(psDot, 1, {{0, 10}, {45, 10}})},
        {"dash dot dot, leftwards", Lines(psDashDotDot, 1, {{47, 20}, {0, 20}})},
        {"dashed down", Lines(psDash, 1, {{30, 0}, {30, 47}})},
        {"horizontal hatch",
         [](TCanvas& c) {
             c.Brush = {bsHorizontal, kColorBlack};
             c.FillRect({3, 2, 40, 44});
         }},
        {"vertical hatch", Filled(bsVertical, {{1, 1}, {46, 1}, {46, 40}, {1, 40}})},
        {"cross hatch", Filled(bsCross, {{4, 4}, {44, 4}, {44, 44}, {4, 44}})},
        {"solid rectangle",
         [](TCanvas& c) {
             c.Brush = {bsSolid, kColorBlack};
             c.FillRect({7, 9, 31, 12});
         }},
        {"pixels",
         [](TCanvas& c) {
             c.SetPixel(0, 0, kRed);
             c.SetPixel(47, 47, kColorBlack);
             // Column 48 is one past the right edge of a picture 48 wide: the call must do no
             // harm, and its pixel must not turn up elsewhere in the picture.
             c.SetPixel(48, 3, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QImage bitmap = BitmapOf(c.Draw);
        EXPECT_EQ(InkMap(SvgPictureOf(c.Draw)), InkMap(bitmap));
        // Two blank images would also be equal, so the drawing must have left some ink.
        EXPECT_NE(InkMap(bitmap).find('#'), std::string::npos);
    }
}

// Calligraphic A and B, a minus and a diamond, and math italic x, in TeX's byte fonts.
void TexGlyphs(TCanvas& canvas)
{
    canvas.Font = {"cmsy10", 14, false, false, kColorBlack};
    canvas.TextOut(2, 4, "AB\xA1\xA6");
    canvas.Font = {"cmmi10", 20, false, false, kColorBlack};
    canvas.TextOut(10, 24, "x");
}

// Slanted lines, curves and wide pens are antialiased by the renderer, and a thin curve is
// rasterised its own way: the shapes may differ by a pixel at their edges, never more, and only
// at a part of their ink.
TEST(VectorPicture, SlantedCurvedAndWideShapesLieWhereTheBitmapDrawsThem)
{
    struct Case {
        const char* Name;
        Drawing Draw;
    };
    // The star's edges cross one another and its middle is wound round twice, so whether it is
    // filled depends on the fill rule. If the SVG used a different rule from the bitmap, ink would
    // differ in the middle, well away from any edge.
    const Case cases[] = {
        {"shallow", Lines(psSolid, 1, {{2, 2}, {45, 17}})},
        {"steep backwards", Lines(psSolid, 1, {{40, 45}, {30, 3}})},
        {"diagonal", Lines(psSolid, 1, {{3, 44}, {44, 3}})},
        {"dotted slant", Lines(psDot, 1, {{1, 30}, {46, 12}})},
        {"wide 2", Lines(psSolid, 2, {{5, 8}, {40, 8}, {30, 40}})},
        {"wide 5, dotted style", Lines(psDot, 5, {{10, 10}, {38, 36}})},
        {"thin ellipse", ArcOf(1, {4, 6, 44, 40}, {0, 0}, {0, 0})},
        {"thin left half", ArcOf(1, {10, 2, 30, 46}, {20, 2}, {20, 46})},
        {"wide quarter", ArcOf(3, {6, 6, 42, 42}, {42, 6}, {6, 6})},
        {"inside frame",
         [](TCanvas& c) {
             c.Pen = {psInsideFrame, 6, 0, PenMode::Copy};
             c.Arc({2, 2, 46, 46}, {0, 0}, {0, 0});
         }},
        {"star with a hole", Filled(bsSolid, {{24, 2}, {37, 44}, {3, 17}, {45, 17}, {11, 44}})},
        {"falling hatch", Filled(bsFDiagonal, {{2, 2}, {46, 6}, {30, 46}})},
        {"rising hatch", Filled(bsBDiagonal, {{2, 2}, {46, 6}, {30, 46}})},
        {"diagonal cross", Filled(bsDiagCross, {{4, 40}, {24, 2}, {44, 40}})},
        {"TeX's glyphs as outlines", TexGlyphs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QImage bitmap = BitmapOf(c.Draw);
        const QImage svg = SvgPictureOf(c.Draw);
        int ink = 0, differing = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                ink += IsInk(bitmap, x, y);
                if (IsInk(bitmap, x, y) == IsInk(svg, x, y))
                    continue;
                ++differing;
                // Takes the image that has no ink at this pixel and asks for ink near it there.
                // This catches both a stroke the SVG lacks and one it adds.
                const QImage& other = IsInk(bitmap, x, y) ? svg : bitmap;
                EXPECT_TRUE(InkNear(other, x, y)) << x << "," << y << "\n" << InkMap(bitmap) << "\n" << InkMap(svg);
            }
        }
        // With no ink in the bitmap the limit below would be 0, and two blank images would pass.
        ASSERT_GT(ink, 0);
        // The tolerance of one pixel alone would let a whole thin line lie beside its place, so
        // the count is limited too: with 45 pixels of ink, at most 22 may differ.
        EXPECT_LE(differing, ink / 2) << InkMap(bitmap) << "\n" << InkMap(svg);
    }
}

// The contents of the text elements of an SVG, in order, with XML's character escapes undone.
QString SvgTexts(const std::string& svg)
{
    QString texts;
    // The content may hold no "<", which works because XML text has that character escaped. A text
    // element with child elements would not match.
    const QRegularExpression element("<text[^>]*>([^<]*)</text>");
    for (const QRegularExpressionMatch& match : element.globalMatch(QString::fromStdString(svg)))
        texts += match.captured(1);
    // The ampersand has to come last: "&amp;lt;" stands for the text "&lt;", and undoing "&amp;"
    // first would turn it into "<".
    return texts.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

TEST(VectorPicture, TextStaysTextWithItsFontAndTheCharactersTheDrawingShows)
{
    const std::string svg = SvgOf([](TCanvas& canvas) {
        canvas.Font = {"Arial", 12, true, true, kRed};
        // A hex escape takes in every hex digit that follows. These end properly because "r" and
        // "s" are none; a letter from a to f there would become part of the number.
        canvas.TextOut(2, 3, "\xF5r \xE9s x<y&z");  // code page 1250: o double acute, e acute
        canvas.Font = {"Symbol", 10, false, false, kColorBlack};
        canvas.TextOut(2, 25, "abgS");
    });
    // The two texts are joined with nothing between them. The Symbol font's letters must arrive as
    // the Greek characters they show, so that the text keeps its meaning without that font.
    EXPECT_EQ(SvgTexts(svg), QString::fromUtf8("őr és x<y&zαβγΣ"));
    // Size 12 becomes 16 because points turn into pixels at 96 per inch: 12 * 96 / 72 = 16. The
    // first true is the weight of 700, the second the italic style.
    EXPECT_NE(svg.find(R"(font-family="Arial" font-size="16" font-weight="700" font-style="italic")"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(R"(<text fill="#ff0000")"), std::string::npos);
    EXPECT_EQ(svg.find("abgS"), std::string::npos);
}

// An SVG names a text's font without carrying it: TeX's fonts, seldom installed, go as outlines.
TEST(VectorPicture, TextInTeXsByteFontsGoesAsOutlines)
{
    const std::string svg = SvgOf(TexGlyphs);
    EXPECT_EQ(SvgTexts(svg), QString());
    EXPECT_EQ(svg.find("cmsy10"), std::string::npos);
    EXPECT_NE(svg.find("<path"), std::string::npos);
}

TEST(VectorPicture, BlackAndWhiteDrawsEveryColourButWhiteBlack)
{
    // Uses a brush, a pen and a font, each with its own colour, so that all three ways a colour
    // enters the picture are covered.
    const Drawing draw = [](TCanvas& canvas) {
        canvas.Brush = {bsSolid, kColorWhite};
        canvas.FillRect({0, 0, kSize, kSize});
        canvas.Pen = {psSolid, 3, kRed, PenMode::Copy};
        Polyline(canvas, {{2, 2}, {40, 40}});
        canvas.Font = {"Arial", 10, false, false, 0x00FF00};
        canvas.TextOut(2, 20, "x");
    };
    const std::string colour = SvgOf(draw, false);
    const std::string blackAndWhite = SvgOf(draw, true);
    // The colours must be there without the switch, or their absence below would prove nothing.
    EXPECT_NE(colour.find("#ff0000"), std::string::npos);
    EXPECT_NE(colour.find("#00ff00"), std::string::npos);
    for (const char* gone : {"#ff0000", "#00ff00"})
        EXPECT_EQ(blackAndWhite.find(gone), std::string::npos) << gone;
    // White has to stay white: turned black, the background would swallow the line and the text.
    EXPECT_NE(blackAndWhite.find("#ffffff"), std::string::npos);
    EXPECT_NE(blackAndWhite.find("#000000"), std::string::npos);
}

TEST(VectorPicture, AnEmptyPictureDrawsNothingAndIsNotWritten)
{
    for (const VectorFileFormat format : {VectorFileFormat::Svg, VectorFileFormat::Pdf}) {
        // One side of 0 is enough to make the picture empty, whatever the other is. Its canvas
        // must still accept drawing; only Finish reports the error.
        TVectorPicture picture(format, 0, 10, false);
        Lines(psSolid, 3, {{0, 0}, {5, 5}})(picture.Canvas());
        std::error_code error;
        EXPECT_EQ(picture.Finish(error), std::nullopt);
        EXPECT_EQ(error, PictureError::Empty);
    }
}

// A PDF page is the picture's size at 96 units per inch, to the quarter point, whatever way
// the writer rounds; drawn at 96 dpi it is the bitmap again.
TEST(VectorPicture, APdfIsOnePageOfThePictureSize)
{
    QTemporaryDir dir;
    struct Case {
        int32_t Width, Height;
        const char* PageSize;
    };
    // A pixel is 72 / 96 = 0.75 points, so 90 x 61 pixels give 67.5 x 45.75 points. The sizes
    // include quarter and half points, which a page size rounded to whole points would lose.
    const Case cases[] = {
        {48, 48, "36 x 36 pts"},
        {90, 61, "67.5 x 45.75 pts"},
        {1333, 3, "999.75 x 2.25 pts"},
        {5, 1334, "3.75 x 1000.5 pts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.PageSize);
        TVectorPicture picture(VectorFileFormat::Pdf, c.Width, c.Height, false);
        // The frame runs along the outermost pixels, hence Width - 1 and Height - 1.
        Lines(psSolid, 1,
              {{0, 0}, {c.Width - 1, 0}, {c.Width - 1, c.Height - 1}, {0, c.Height - 1}, {0, 0}})(picture.Canvas());
        std::error_code error;
        const std::optional<std::string> pdf = picture.Finish(error);
        ASSERT_TRUE(pdf) << error.message();
        const QString file = dir.filePath("page.pdf");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(*pdf));
        // The tools open the file by its name, so the buffered bytes have to be on disk before
        // they run.
        out.close();
        const QString info = QString::fromUtf8(RunPdfTool("pdfinfo", {file}).value_or("pdfinfo failed"));
        // The line break after the 1 keeps a count such as 10 from matching.
        EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QString("Page size: +") + c.PageSize + "\n")))
            << info.toStdString();
        // With -singlefile pdftoppm adds only ".png" to the given name, with no page number. Each
        // case overwrites the files of the one before, and the ASSERT stops the test before an old
        // image could be read in place of a new one.
        ASSERT_TRUE(RunPdfTool("pdftoppm", {"-r", "96", "-png", "-singlefile", file, dir.filePath("page")}));
        const QImage page(dir.filePath("page.png"));
        // At 96 dpi the points turn back into the pixels they came from: 67.5 / 72 * 96 = 90.
        EXPECT_EQ(page.size(), QSize(c.Width, c.Height));
    }
}

// An SVG's size is the picture's in pixels, so that a viewer shows it at exactly that size.
TEST(VectorPicture, AnSvgIsThePictureSizeInPixels)
{
    const QSize sizes[] = {{48, 48}, {200, 81}, {1333, 3}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        TVectorPicture picture(VectorFileFormat::Svg, size.width(), size.height(), false);
        Lines(psSolid, 1, {{0, 0}, {size.width() - 1, size.height() - 1}})(picture.Canvas());
        std::error_code error;
        const QByteArray svg = QByteArray::fromStdString(picture.Finish(error).value_or(""));
        QXmlStreamReader reader(svg);
        // If Finish failed, the SVG is empty and has no root element, so the test stops here
        // before reading attributes.
        ASSERT_TRUE(reader.readNextStartElement()) << svg.toStdString();
        const QXmlStreamAttributes root = reader.attributes();
        // Compared as strings, so the number must stand alone: "48" passes, "48mm" or "48.0" does
        // not.
        EXPECT_EQ(root.value("width").toString().toStdString(), std::to_string(size.width()));
        EXPECT_EQ(root.value("height").toString().toStdString(), std::to_string(size.height()));
        EXPECT_EQ(root.value("viewBox").toString().toStdString(),
                  "0 0 " + std::to_string(size.width()) + " " + std::to_string(size.height()));
        // Asks Qt's own SVG reader as well, since the size it works out is the one a viewer built
        // on it would use.
        EXPECT_EQ(QSvgRenderer(svg).defaultSize(), size);
    }
}

}  // namespace
