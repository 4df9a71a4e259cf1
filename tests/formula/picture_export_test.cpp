// Pictures of formulas in every format: the same drawing on pixels and as shapes, and the
// formula carried inside the picture.
#include "formula/picture_export.h"

#include "common/picture_compare.h"
#include "formula/formula_file.h"
#include "formula/formula_signs.h"
#include "formula/formula_source.h"
#include "formula_test_support.h"
#include "platform/picture_note_png.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The red part sits in the lowest byte, so 0x0000FF is compared with Qt::red below, not with blue.
constexpr ColorValue kRed = 0x0000FF;

// Keeps a formula together with the sign library it was loaded with, since writing it out again
// through FormulaTextWithSigns takes both.
struct Example {
    TmFormula Formula;
    SignList Signs;
};

// An example formula loaded as the editor opens it, with the default sign library.
std::unique_ptr<Example> LoadExample(const fs::path& file)
{
    // Held by pointer, so formula and library keep their addresses when the loader hands them to
    // the test.
    auto example = std::make_unique<Example>();
    std::error_code error;
    // The library is read before the formula because LoadFormulaText takes it as an argument. The
    // checks here are EXPECT, not ASSERT, as ASSERT needs a function that returns void; after a
    // failed read the test is marked failed and goes on with an empty formula.
    EXPECT_TRUE(ReadSignLibraryFile(DATA_DIR "/LIB/Alap.Tlb", example->Signs, error)) << error.message();
    const std::optional<TextLines> lines = ReadTextLinesFile(file, error);
    EXPECT_TRUE(lines) << error.message();
    if (lines)
        LoadFormulaText(example->Formula, *lines, example->Signs);
    return example;
}

// Gives the paths of the example directory in sorted order.
std::vector<fs::path> ExampleFiles()
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(DATA_DIR "/examples"))
        files.push_back(entry.path());
    // A directory iterator promises no order; sorting makes runs visit the examples, and report
    // failures, in the same sequence everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

// Encodes at the default scale, without a caption. Mode -1 lets the formula's own colours decide
// between black and white and colour. A null text leaves the formula out of the picture. On
// failure the error is recorded and an empty string returned, so the caller's own checks fail next
// instead of the program stopping.
std::string Encoded(TmFormula& formula, PictureFormat format, int mode = -1, const TextLines* text = nullptr)
{
    std::error_code error;
    const std::optional<std::string> bytes = EncodeFramePicture(formula, {format, mode, text}, error);
    EXPECT_TRUE(bytes) << error.message();
    return bytes.value_or("");
}

// Qt tells the format from the leading bytes. Bytes it can't decode give a null image of size 0 x
// 0, which then fails the caller's size or pixel checks.
QImage ImageOf(const std::string& bytes) { return QImage::fromData(QByteArray::fromStdString(bytes)); }

// Size of the exported area in pixels at scale 1. Right and bottom lie one past the last pixel, so
// plain differences give width and height; a failed ExportArea gives 0 x 0.
QSize FrameSize(const TmFormula& formula)
{
    std::error_code error;
    const TRect frame = formula.ExportArea(error).value_or(TRect{});
    return {frame.Right - frame.Left, frame.Bottom - frame.Top};
}

// Whether a pixel of the picture lies in the box of a text item, or within 2 pixels of it,
// where the text may run over its box.
std::function<bool(int, int)> InText(const TmFormula& formula)
{
    std::error_code error;
    const TRect frame = formula.ExportArea(error).value_or(TRect{});
    std::vector<TRect> boxes;
    for (int i = 0; i < formula.ItemCount(); ++i) {
        const TFormulaItem& item = *formula.GetItem(i);
        // Item boxes are in sheet coordinates and picture pixels start at the frame's corner, so
        // each box is grown by 2 and shifted by the frame's origin: with the frame at Left 10, a
        // box starting at 25 begins at column 13. Widening to 64 bits before the minus sign keeps
        // the negation of the lowest 32-bit value from overflowing.
        if (item.Kind == fkText || item.Kind == fkSymbol)
            boxes.push_back(
                OffsetRect({item.Rect.Left - 2, item.Rect.Top - 2, item.Rect.Right + 2, item.Rect.Bottom + 2},
                           -int64_t{frame.Left}, -int64_t{frame.Top}));
    }
    // The boxes are captured by value because the returned function outlives this vector. The left
    // and top edges count as inside, the right and bottom ones don't.
    return [boxes](int x, int y) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const TRect& b) { return x >= b.Left && x < b.Right && y >= b.Top && y < b.Bottom; });
    };
}

// Texts are laid out by each renderer with its own hinting, the bitmap's crisp and on whole
// pixels, a vector renderer's smooth: there a letter's edge may move by a pixel.
void ExpectLooksLike(const TmFormula& formula, const QImage& bitmap, const QImage& drawn)
{
    // Sizes come first, since comparing pixel by pixel means something only for equal pictures. A
    // failed ASSERT leaves just this helper; the calling test goes on to its next file.
    ASSERT_EQ(drawn.size(), bitmap.size());
    // At least 98 percent agreement is asked for, with the predicate marking the text areas where
    // the comparison may be looser.
    EXPECT_GE(InkAgreement(bitmap, drawn, InText(formula)), 0.98);
}

TEST(PictureExport, EveryExampleAsSvgLooksLikeItsBitmap)
{
    const std::vector<fs::path> files = ExampleFiles();
    // Without this an empty or wrong directory would let the loop run zero times and the test pass
    // having compared nothing.
    ASSERT_GE(files.size(), 6u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::unique_ptr<Example> example = LoadExample(file);
        // The bitmap is the reference picture: its size is first tied to the frame, then the SVG
        // is rendered at that size and held against it.
        const QImage bitmap = ImageOf(Encoded(example->Formula, PictureFormat::Bmp));
        ASSERT_EQ(bitmap.size(), FrameSize(example->Formula));
        ExpectLooksLike(example->Formula, bitmap,
                        RenderSvg(Encoded(example->Formula, PictureFormat::Svg), bitmap.size()));
    }
}

// pdfinfo's and pdftoppm's view of a PDF: its page count and size, and the page drawn at 96 dpi.
struct PdfReading {
    QString Info;
    QImage Page;
};

// Runs the PDF through a temporary directory that is deleted on return, so everything wanted from
// it is read into memory first. If the file can't be opened both fields stay empty; if only
// pdftoppm fails, Page stays a null image and the size check in ExpectLooksLike reports it.
PdfReading ReadPdf(const std::string& pdf)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("picture.pdf"));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QByteArray::fromStdString(pdf));
    // Closing flushes the buffered bytes; the tools started below would otherwise find a short
    // file.
    file.close();
    PdfReading reading;
    // The fallback text matches none of the patterns the tests look for, and it appears in their
    // failure messages as the reason.
    reading.Info = QString::fromUtf8(RunPdfTool("pdfinfo", {file.fileName()}).value_or("pdfinfo failed"));
    // With -singlefile the output gets no page number, so its name is exactly page.png. At 96 dpi
    // one page pixel stands for one frame pixel.
    if (RunPdfTool("pdftoppm", {"-r", "96", "-png", "-singlefile", file.fileName(), dir.filePath("page")}))
        reading.Page = QImage(dir.filePath("page.png"));
    return reading;
}

TEST(PictureExport, EveryExampleAsPdfIsOnePageOfTheFrameThatLooksLikeItsBitmap)
{
    for (const fs::path& file : ExampleFiles()) {
        SCOPED_TRACE(file.filename().string());
        const std::unique_ptr<Example> example = LoadExample(file);
        const QImage bitmap = ImageOf(Encoded(example->Formula, PictureFormat::Bmp));
        const PdfReading pdf = ReadPdf(Encoded(example->Formula, PictureFormat::Pdf));
        // A pixel at 96 dpi is 72/96 = 0.75 points. The 'g' format drops trailing zeros as pdfinfo
        // does: 60 pixels give "45" and 101 give "75.75".
        const QString pageSize = QString("Page size: +%1 x %2 pts\n")
                                     .arg(bitmap.width() * 0.75, 0, 'g', 8)
                                     .arg(bitmap.height() * 0.75, 0, 'g', 8);
        EXPECT_TRUE(pdf.Info.contains(QRegularExpression("Pages: +1\n"))) << pdf.Info.toStdString();
        EXPECT_TRUE(pdf.Info.contains(QRegularExpression(pageSize))) << pdf.Info.toStdString();
        // The page is brought to 32-bit RGB before the comparison, whatever pixel format the PNG
        // was loaded in.
        ExpectLooksLike(example->Formula, bitmap, pdf.Page.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(PictureExport, TheSvgKeepsTextsAsTextAndGreekAsUnicode)
{
    const std::unique_ptr<Example> example = LoadExample(DATA_DIR "/examples/every-kind.frm");
    const QString svg = QString::fromStdString(Encoded(example->Formula, PictureFormat::Svg));
    QString texts;
    // Matches elements holding nothing but characters. Their contents are joined without a
    // separator, so a word that the writer splits over neighbouring elements is still found.
    const QRegularExpression element("<text[^>]*>([^<]*)</text>");
    for (const QRegularExpressionMatch& match : element.globalMatch(svg))
        texts += match.captured(1);
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Szöveg"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("αβγδπ"))) << texts.toStdString();
    // In the Symbol font the letters abgdp are drawn as αβγδπ. The whole SVG is searched, not just
    // its texts, so the Latin letters may not remain anywhere, and a reader without that font
    // still sees Greek.
    EXPECT_FALSE(svg.contains("abgdp"));
    EXPECT_TRUE(svg.contains(R"(font-family="Times New Roman")"));
}

// Letters drawn as mere outlines would look right in the page comparison yet give pdftotext
// nothing to extract; this test tells the two apart.
TEST(PictureExport, ThePdfKeepsTextsAsTextThatCanBeFound)
{
    const std::unique_ptr<Example> example = LoadExample(DATA_DIR "/examples/every-kind.frm");
    QTemporaryDir dir;
    QFile file(dir.filePath("every-kind.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(Encoded(example->Formula, PictureFormat::Pdf)));
    file.close();
    // The "-" sends the extracted text to standard output, which RunPdfTool returns.
    const QString text =
        QString::fromUtf8(RunPdfTool("pdftotext", {file.fileName(), "-"}).value_or("pdftotext failed"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Szöveg"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("αβγδπ"))) << text.toStdString();
}

// The colour rule of the bitmap holds for every format: black and white writes red as black.
TEST(PictureExport, TheModeChoosesColoursAsForTheBitmap)
{
    // SecondColour says whether an item in another colour joins the red line; Red is the colour
    // expected of that line.
    struct Case {
        int Mode;
        bool SecondColour;
        bool Red;
    };
    // Mode 0 turns red to black even with two colours, and mode 1 keeps red even when it is the
    // sole colour. Mode -1 decides by the drawing: one colour alone is written black, two colours
    // keep both.
    const Case cases[] = {{0, true, false}, {1, false, true}, {-1, false, false}, {-1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.Mode << (c.SecondColour ? ", two colours" : ", one colour"));
        TmFormula formula;
        // The outer box spans 60 x 40, the size at which the SVG is rendered below, so both
        // formats are probed in the same coordinates.
        AddBox(formula, fkBound, {0, 0, 60, 40});
        AddBox(formula, fkHLine, {5, 5, 55, 15}).Color = kRed;
        if (c.SecondColour)
            AddBox(formula, fkVLine, {5, 5, 15, 35});
        for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
            const std::string bytes = Encoded(formula, format, c.Mode);
            const QImage image = format == PictureFormat::Png ? ImageOf(bytes) : RenderSvg(bytes, QSize(60, 40));
            // (30, 10) is the middle of the horizontal line's box, which spans 5 to 55 across and
            // 5 to 15 down. The vertical line's box ends at column 15, so it can't supply the
            // pixel.
            EXPECT_EQ(image.pixelColor(30, 10), c.Red ? QColor(Qt::red) : QColor(Qt::black));
        }
    }
}

TEST(PictureExport, PngSvgAndPdfCarryTheFormulaAndBmpDoesNot)
{
    const std::unique_ptr<Example> example = LoadExample(DATA_DIR "/examples/usersigns.frm");
    // The text includes the user's signs, so what comes back from the picture can be compared with
    // the whole source.
    const TextLines text = FormulaTextWithSigns(example->Formula, example->Signs);
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf}) {
        SCOPED_TRACE(std::string(PictureExtension(format)));
        // Round trip: the text goes in as the picture's note and must come out line for line,
        // marked as read from a picture.
        const FormulaSource source = FormulaSourceFromBytes(Encoded(example->Formula, format, -1, &text));
        EXPECT_EQ(source.Status, FormulaSourceStatus::Read);
        EXPECT_TRUE(source.FromPicture);
        EXPECT_EQ(source.Lines, text);
        // The same drawing without a text must still be known as a picture, with a status of its
        // own and a message fit to show, and not be taken for a broken formula file.
        const FormulaSource withoutFormula = FormulaSourceFromBytes(Encoded(example->Formula, format));
        EXPECT_EQ(withoutFormula.Status, FormulaSourceStatus::PictureWithoutFormula);
        EXPECT_EQ(withoutFormula.Error, "the picture carries no formula");
    }
    // The text is handed over here too; the encoder succeeds without it instead of refusing the
    // format.
    EXPECT_EQ(FormulaSourceFromBytes(Encoded(example->Formula, PictureFormat::Bmp, -1, &text)).Status,
              FormulaSourceStatus::PictureWithoutFormula);
    // The same reader takes a plain formula file, and FromPicture is what tells the two sources
    // apart.
    const FormulaSource plain = FormulaSourceFromBytes(text.Bytes());
    EXPECT_EQ(plain.Status, FormulaSourceStatus::Read);
    EXPECT_FALSE(plain.FromPicture);
    EXPECT_EQ(plain.Lines, text);
}

// The last cross-reference section lies where startxref says, and its one entry leads to the
// object it names: poppler finds a misplaced one by scanning the file, stricter readers do not.
bool UpdateLeadsToItsObject(const QByteArray& pdf)
{
    // The pattern is tied to the end of the file, so in a PDF with an appended update it is the
    // last startxref that counts. Without a match the offset becomes 0, where no xref section
    // begins, and the function returns false.
    const QRegularExpression tail("startxref\\s+(\\d+)\\s+%%EOF\\s*$");
    const qsizetype xref = tail.match(pdf).captured(1).toLongLong();
    // Accepts a section with exactly one entry in use: the object number, a count of 1, then a
    // ten-digit offset with generation 00000.
    const QRegularExpression section("^xref\\s+(\\d+) 1\\s+(\\d{10}) 00000 n");
    // Forty bytes are enough: "xref", "12 1" and their line ends take 10, and the entry up to its
    // "n" takes 18. Latin-1 turns each byte into one character, whatever follows the section.
    const QRegularExpressionMatch entry = section.match(QString::fromLatin1(pdf.mid(xref, 40)));
    // For object 12 with offset 0000001234, the bytes from 1234 on must begin with "12 0 obj". The
    // offset is used only after the entry has matched.
    return entry.hasMatch() &&
           pdf.mid(entry.captured(2).toLongLong()).startsWith(entry.captured(1).toLatin1() + " 0 obj");
}

// What a picture shows is said where readers of its format look: a PNG's Description, an SVG's
// title and description with the picture's role, a PDF's subject; beside the formula it carries,
// the picture drawn as before. A BMP has no place for it.
TEST(PictureExport, PicturesSayWhatTheyShowAndStillCarryTheFormula)
{
    const std::unique_ptr<Example> example = LoadExample(DATA_DIR "/examples/summa.frm");
    const TextLines text = FormulaTextWithSigns(example->Formula, example->Signs);
    // The texts are chosen to be awkward: "<" has to be escaped in XML, é needs more than ASCII,
    // and the backslashes and braces must pass through unchanged.
    const PictureCaption caption{"\\sum_{i=1}^{n} a<b \\text{é}", "the sum of a, é"};
    struct Case {
        PictureFormat Format;
        double Scale;
    };
    // PNG is tried plain and at double scale, so the description and the formula are checked in a
    // scaled picture as well.
    for (const Case c : {Case{PictureFormat::Png, 1}, Case{PictureFormat::Png, 2}, Case{PictureFormat::Svg, 1},
                         Case{PictureFormat::Pdf, 1}, Case{PictureFormat::Bmp, 1}}) {
        SCOPED_TRACE(std::string(PictureExtension(c.Format)) + " at " + std::to_string(c.Scale));
        std::error_code error;
        // The two encodings differ in the caption alone, so any difference between the pictures
        // comes from it.
        const std::string plain =
            EncodeFramePicture(example->Formula, {c.Format, -1, &text, c.Scale}, error).value_or("");
        const std::string said =
            EncodeFramePicture(example->Formula, {c.Format, -1, &text, c.Scale, false, &caption}, error).value_or("");
        ASSERT_FALSE(said.empty()) << error.message();
        // A BMP carries no formula, so there is nothing to read back from it.
        if (c.Format != PictureFormat::Bmp) {
            EXPECT_EQ(FormulaSourceFromBytes(said).Lines, text);
        }
        const QByteArray bytes = QByteArray::fromStdString(said);
        switch (c.Format) {
        case PictureFormat::Png:
            // The description must come back byte for byte, including the two bytes of é in UTF-8.
            EXPECT_EQ(ReadPngNoteText(said, "Description"), caption.Tex);
            EXPECT_EQ(ImageOf(said), ImageOf(plain)) << "the chunk keeps the file whole";
            break;
        case PictureFormat::Svg:
            EXPECT_TRUE(bytes.contains("<svg role=\"img\""));
            // "<" becomes "&lt;" while é stays as it is.
            EXPECT_TRUE(bytes.contains("<title>\\sum_{i=1}^{n} a&lt;b \\text{é}</title>"));
            EXPECT_TRUE(bytes.contains("<desc>the sum of a, é</desc>"));
            EXPECT_EQ(bytes.count("<title>"), 1) << "the writer's own title gives way";
            // Rendering both at the frame's size shows that the added elements draw nothing and
            // don't shift the drawing.
            EXPECT_EQ(RenderSvg(said, FrameSize(example->Formula)), RenderSvg(plain, FrameSize(example->Formula)));
            break;
        // The braces are needed: without them the later case label would jump past the initialised
        // variables, which C++ forbids.
        case PictureFormat::Pdf: {
            const PdfReading read = ReadPdf(said);
            // The multiline option lets ^ and $ match at each line of pdfinfo's report, so the
            // capture is the subject line alone.
            const QRegularExpression subject("^Subject: +(.*)$", QRegularExpression::MultilineOption);
            EXPECT_EQ(subject.match(read.Info).captured(1), QString::fromStdString(caption.Tex))
                << read.Info.toStdString();
            EXPECT_EQ(read.Page, ReadPdf(plain).Page);
            EXPECT_TRUE(UpdateLeadsToItsObject(bytes)) << "a strict reader finds the update where it says";
            break;
        }
        // The caption is accepted and leaves no trace: the bytes are identical.
        case PictureFormat::Bmp: EXPECT_EQ(said, plain); break;
        }
    }
}

TEST(PictureExport, ATextOrANoteThatIsNoFormulaIsNoFormulaSource)
{
    const std::unique_ptr<Example> example = LoadExample(DATA_DIR "/examples/summa.frm");
    // A Visual Basic form has the same kind of text layout as a formula file but another content,
    // so the reader has to look beyond the general shape of the text.
    const TextLines form = LinesOf({"VERSION 5.00", "Begin VB.Form Form1", "End"});
    const FormulaSource text = FormulaSourceFromBytes(form.Bytes());
    EXPECT_EQ(text.Status, FormulaSourceStatus::NotAFormula);
    EXPECT_EQ(text.Error, "not a formula file");
    // The same text inside a PNG gives another status than on its own: the picture is valid, it
    // merely holds no formula. Lines stays empty, so the foreign note isn't passed on to a caller.
    const FormulaSource note = FormulaSourceFromBytes(Encoded(example->Formula, PictureFormat::Png, -1, &form));
    EXPECT_EQ(note.Status, FormulaSourceStatus::PictureWithoutFormula);
    EXPECT_TRUE(note.Lines.empty());
}

TEST(PictureExport, FormatsAreNamedByExtensionInAnyCase)
{
    EXPECT_EQ(PictureFormatOfFile("a/b.SVG"), PictureFormat::Svg);
    EXPECT_EQ(PictureFormatOfFile("b.Pdf"), PictureFormat::Pdf);
    EXPECT_EQ(PictureFormatOfFile("x.png"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOfFile("x.bmp"), PictureFormat::Bmp);
    // The extension has to match as a whole, so "svgz" is not "svg", and a name that is only
    // ".svg" counts as a file without an extension.
    for (const char* other : {"x.jpg", "x", "x.svgz", ".svg", "svg"})
        EXPECT_EQ(PictureFormatOfFile(other), std::nullopt) << other;
    EXPECT_EQ(PictureFormatNamed("pdf"), PictureFormat::Pdf);
    // Unlike a file's extension, a format's name is matched in exact case.
    EXPECT_EQ(PictureFormatNamed("PDF"), std::nullopt);
    EXPECT_EQ(PictureExtension(PictureFormat::Svg), ".svg");
}

// Each entry of the format table: its writer gives files of its own kind, found again by their
// bytes and their name, and they carry the formula exactly when the entry says so.
TEST(PictureExport, EveryFormatWritesItsOwnFilesAndReadsBackTheFormulaItCarries)
{
    const std::unique_ptr<Example> example = LoadExample(DATA_DIR "/examples/usersigns.frm");
    const TextLines text = FormulaTextWithSigns(example->Formula, example->Signs);
    for (const PictureFileFormat& format : PictureFileFormats()) {
        SCOPED_TRACE(std::string(format.Extension));
        // ASSERT stops the test here, before Encoded is asked for a format without a writer.
        ASSERT_NE(format.Write, nullptr) << "a format nobody writes";
        const std::string bytes = Encoded(example->Formula, format.Format, -1, &text);
        EXPECT_EQ(RecognizePicture(bytes), format.Content);
        // Addresses are compared, not contents: the lookups must return the table's own entry, not
        // a copy.
        EXPECT_EQ(FileFormatOfContent(format.Content), &format);
        const FormulaSource source = FormulaSourceFromBytes(bytes);
        EXPECT_EQ(source.Status,
                  format.CarriesFormula() ? FormulaSourceStatus::Read : FormulaSourceStatus::PictureWithoutFormula);
        EXPECT_EQ(&FileFormatOf(format.Format), &format);
        // A string view need not end in a zero byte, so its length is passed along with its data.
        const QString upper = QString::fromUtf8(format.Extension.data(), format.Extension.size()).toUpper();
        EXPECT_EQ(PictureFormatOfFile(("dir/x" + upper).toStdString()), format.Format);
        EXPECT_EQ(PictureFormatNamed(format.Name()), format.Format);
    }
    EXPECT_EQ(FileFormatOfContent(PictureKind::Jpeg), nullptr) << "read, never written";
}

// The box of the pixels darker than mid-grey, or where the picture is opaque when transparent.
QRect InkBox(const QImage& picture, bool transparent)
{
    // Starts as a null rectangle, and uniting with that gives just the other one, so the first ink
    // pixel sets the box. A picture without ink returns it empty.
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Grey below 128 leaves out the faint edge pixels of smooth letters, while any alpha
            // above 0 takes in even the faintest. That is one reason why the tests compare boxes
            // with a tolerance.
            if (transparent ? qAlpha(pixel) > 0 : qGray(pixel) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Like Encoded, but for PNG alone and with scale and transparency; the colour mode is left to the
// formula.
std::string EncodedAt(TmFormula& formula, double scale, bool transparent, const TextLines* text)
{
    std::error_code error;
    const std::optional<std::string> bytes =
        EncodeFramePicture(formula, {PictureFormat::Png, -1, text, scale, transparent}, error);
    EXPECT_TRUE(bytes) << error.message();
    return bytes.value_or("");
}

TEST(PictureExport, ScaledPngIsTheFrameTimesTheScaleAtItsResolutionWithTheInkWhereTheBitmapHasIt)
{
    const std::unique_ptr<Example> example = LoadExample(DATA_DIR "/examples/every-kind.frm");
    const TextLines text = FormulaTextWithSigns(example->Formula, example->Signs);
    const QImage exact = ImageOf(Encoded(example->Formula, PictureFormat::Png));
    const QRect exactInk = InkBox(exact, false);
    // An empty box would make the edge comparisons below meaningless.
    ASSERT_FALSE(exactInk.isEmpty());
    for (const int scale : {2, 4}) {
        SCOPED_TRACE(scale);
        const std::string bytes = EncodedAt(example->Formula, scale, false, &text);
        const QImage picture = ImageOf(bytes);
        EXPECT_EQ(picture.size(), FrameSize(example->Formula) * scale);
        // 96 dots per inch are 96 / 0.0254, about 3779.5 per metre, so a picture at scale 2 should
        // state about 7559. PNG stores whole numbers, hence the tolerance of 1.
        EXPECT_NEAR(picture.dotsPerMeterX(), 3779.5 * scale, 1);
        EXPECT_NEAR(picture.dotsPerMeterY(), 3779.5 * scale, 1);
        const FormulaSource source = FormulaSourceFromBytes(bytes);
        EXPECT_EQ(source.Status, FormulaSourceStatus::Read);
        EXPECT_EQ(source.Lines, text);
        const QRect ink = InkBox(picture, false);
        // Each edge may be off by one frame pixel, which is scale picture pixels: ink starting at
        // column 7 should start at 28 at scale 4, and 24 to 32 is accepted.
        EXPECT_LE(std::abs(ink.left() - exactInk.left() * scale), scale);
        EXPECT_LE(std::abs(ink.top() - exactInk.top() * scale), scale);
        // QRect's right and bottom name the last pixel inside, so 1 is added before scaling: last
        // column 99 means an edge at 100, or 200 at scale 2. Scaling 99 itself would be off by
        // scale - 1.
        EXPECT_LE(std::abs(ink.right() + 1 - (exactInk.right() + 1) * scale), scale);
        EXPECT_LE(std::abs(ink.bottom() + 1 - (exactInk.bottom() + 1) * scale), scale);
    }
}

TEST(PictureExport, TransparentPngHasNoBackgroundAtAnyScaleAndTheExactBitmapStaysOpaque)
{
    const std::unique_ptr<Example> example = LoadExample(DATA_DIR "/examples/every-kind.frm");
    const QImage opaque = ImageOf(Encoded(example->Formula, PictureFormat::Png));
    // At scale 1 without transparency the PNG has no alpha channel at all, not merely one that is
    // fully opaque.
    EXPECT_FALSE(opaque.hasAlphaChannel());
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage picture = ImageOf(EncodedAt(example->Formula, scale, true, nullptr));
        ASSERT_TRUE(picture.hasAlphaChannel());
        // Two opposite corners are taken as samples of the background, and both must be fully
        // clear.
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 1, picture.height() - 1)), 0);
        // the ink, and only the ink, is opaque: it lies where the opaque picture's dark pixels lie
        const QRect ink = InkBox(picture, true);
        // Dark pixels of the opaque picture serve as the reference, as its white background has no
        // transparency to measure by.
        const QRect darkInk = InkBox(opaque, false);
        EXPECT_LE(std::abs(ink.left() - darkInk.left() * scale), scale);
        EXPECT_LE(std::abs(ink.bottom() + 1 - (darkInk.bottom() + 1) * scale), scale);
    }
}

TEST(PictureExport, BmpIgnoresTransparencyAndKeepsItsColourModesAtAnyScale)
{
    const std::unique_ptr<Example> example = LoadExample(DATA_DIR "/examples/every-kind.frm");
    for (const int mode : {0, 1}) {
        std::error_code error;
        // Transparency is asked for and the call must still succeed, giving an opaque picture at
        // three times the size.
        const std::optional<std::string> bytes =
            EncodeFramePicture(example->Formula, {PictureFormat::Bmp, mode, nullptr, 3, true}, error);
        ASSERT_TRUE(bytes) << error.message();
        const QImage picture = ImageOf(*bytes);
        EXPECT_EQ(picture.size(), FrameSize(example->Formula) * 3);
        EXPECT_FALSE(picture.hasAlphaChannel());
        // Checks both directions: mode 0 must give one bit per pixel, and mode 1 must not.
        EXPECT_EQ(picture.depth() == 1, mode == 0);
    }
}

}  // namespace
