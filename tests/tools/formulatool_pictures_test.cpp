// formulatool and pictures: the four formats, formulas carried inside pictures, batch export.
#include "tool_run.h"

#include <QImage>

#include <set>

using testing::HasSubstr;
using testing::StartsWith;
using namespace tool_test;

namespace {

// Runs formulatool on formulas and pictures and checks its exit code, its messages and the files
// it leaves. Pictures are mostly judged against other runs of the tool, not against stored images:
// a scaled one against the plain one, a batch on four workers against one on a single worker, a
// formula read out of a picture against the formula file it came from. Exit code 1 stands for a
// file that could not be handled and 2 for a mistake on the command line. The refusal tests also
// check that no output appears for what was refused.
const fs::path kExamples = DATA_DIR "/examples";
const std::string kLibrary = DATA_DIR "/LIB/Alap.Tlb";
// This follows the path in the tool's message. It includes the line end, so a check that the
// output ends with it also shows that nothing was printed afterwards.
const std::string kNoFormula = ": the picture carries no formula\n";

std::vector<fs::path> Examples()
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(kExamples))
        files.push_back(entry.path());
    // A directory iterator gives its entries in no particular order; sorting makes every run take
    // the examples in the same one.
    std::sort(files.begin(), files.end());
    return files;
}

// Gives the lines without order or repetition, for messages that may arrive in any order. A line
// printed twice is lost here, so a caller who cares has to count the lines as well.
std::set<std::string> LinesOf(const std::string& text)
{
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.insert(line);
    return lines;
}

// The first list is taken by value, so the caller's own list stays unchanged while the copy grows.
std::vector<std::string> Concat(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A picture of 88 KB whose twelve formula chunks inflate to 7 MiB each: read as a picture and
// as a formula file for a thumbnail, it is refused at once.
TEST_F(FormulatoolTest, APictureWhoseFormulaInflatesBeyondBoundsIsRefused)
{
    const fs::path hostile = fs::path(SEEDS_DIR) / "picture_formula" / "repeated_note.png";
    const fs::path renamed = dir_ / "hostile.frm";
    // The copy has a formula file's name but a PNG's content, so the thumbnail command meets the
    // picture where it expects a formula.
    fs::copy_file(hostile, renamed);
    const std::vector<std::string> commands[] = {
        {"info", hostile},
        {"thumbnail", "-s", "128", renamed, dir_ / "thumbnail.png"},
    };
    for (const std::vector<std::string>& command : commands) {
        // With the address space bounded, a tool that tried to hold all the inflated chunks would
        // run out of memory and could not give the message expected below.
        const ToolRun run = RunProgram(kTool, command, LimitAddressSpace);
        EXPECT_EQ(run.ExitCode, 1) << command[0];
        EXPECT_THAT(run.Err, testing::EndsWith(kNoFormula)) << command[0];
    }
    EXPECT_FALSE(fs::exists(dir_ / "thumbnail.png"));
}

TEST_F(FormulatoolExportTest, TheOutputsExtensionChoosesTheFormat)
{
    const std::string input = Write("in.frm", {{kHLine, 0, 0, 40, 5}, {kFrame, 0, 0, 60, 20}});
    // The right column is how a file of each format begins, so the content is checked and not just
    // the name. The mixed case of PDF and Bmp shows that the extension is matched without regard
    // to case.
    const std::pair<std::string, std::string> cases[] = {
        {"out.svg", "<?xml"},
        {"out.PDF", "%PDF-"},
        {"out.png", "\x89PNG"},
        {"out.Bmp", "BM"},
    };
    for (const auto& [name, start] : cases) {
        const ToolRun run = RunTool({"export", input, dir_ / name});
        ASSERT_EQ(run.ExitCode, 0) << name << ": " << run.Err;
        // A successful export is silent on both streams.
        EXPECT_EQ(run.Out + run.Err, "");
        EXPECT_THAT(ReadAll(dir_ / name), StartsWith(start)) << name;
    }
    const fs::path jpeg = dir_ / "out.jpg";
    const ToolRun run = RunTool({"export", input, jpeg});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "formulatool: cannot export to " + jpeg.string() +
                           ": the name ends in none of .bmp, .png, .svg, .pdf, .tex and .mml\n");
    EXPECT_FALSE(fs::exists(jpeg));
}

// A picture carries its formula as the file holds it: normalizing the picture, without the
// library, gives what normalizing the formula file with the library gives.
TEST_F(FormulatoolTest, NormalizingAnExportedPictureGivesTheFormulaFilesNormalText)
{
    // without a frame of its own, the frame fitted for the picture stays out of the formula
    const fs::path frameless = dir_ / "frameless.frm";
    std::ofstream(frameless, std::ios::binary) << FormulaText({{kHLine, 10, 10, 60, 15}, {kVLine, 30, 0, 35, 60}});
    std::vector<fs::path> inputs = Examples();
    inputs.push_back(frameless);
    for (const fs::path& input : inputs) {
        const fs::path expected = dir_ / "expected.frm";
        // The expected text is made once for each input and then serves for all three picture
        // formats.
        ASSERT_EQ(RunTool({"normalize", "--library", kLibrary, input, expected}).ExitCode, 0);
        for (const char* extension : {".png", ".svg", ".pdf"}) {
            SCOPED_TRACE(input.filename().string() + " through " + extension);
            const fs::path picture = dir_ / (input.stem().string() + extension);
            const ToolRun exported = RunTool({"export", "--library", kLibrary, input, picture});
            ASSERT_EQ(exported.ExitCode, 0) << exported.Err;
            const fs::path normalized = dir_ / "normalized.frm";
            // No --library is given here, so whatever the formula needs from it has to come out of
            // the picture.
            const ToolRun run = RunTool({"normalize", picture, normalized});
            ASSERT_EQ(run.ExitCode, 0) << run.Err;
            EXPECT_EQ(ReadAll(normalized), ReadAll(expected));
        }
    }
    // This picture was left in the folder by the loop above, which wrote every-kind.frm through
    // .svg. The two escaped bytes are the UTF-8 form of ö, which info has to print as it is.
    const ToolRun info = RunTool({"info", dir_ / "every-kind.svg"});
    EXPECT_EQ(info.ExitCode, 0) << info.Err;
    EXPECT_THAT(info.Out, HasSubstr("\"text\":\"Sz\xC3\xB6veg\""));
}

QImage PictureAt(const fs::path& path) { return QImage(QString::fromStdString(path.string())); }

// The pixels wholly without ink in the opaque picture are wholly transparent in the other, and
// its ink is there.
bool TransparentBesideTheInk(const QImage& opaque, const QImage& transparent)
{
    // Without this a wholly transparent picture would pass, since it has no opaque pixel outside
    // the ink. One pixel of full alpha is enough.
    bool inked = false;
    for (int y = 0; y < opaque.height(); ++y) {
        for (int x = 0; x < opaque.width(); ++x) {
            const int alpha = qAlpha(transparent.pixel(x, y));
            // The mask drops the alpha byte, so 0xFFFFFFFF counts as white and must have alpha 0
            // in the other picture. A grey edge pixel such as 0xFF808080 may have any alpha there.
            // Both pictures must be of one size, as the same coordinates are read in each.
            if ((opaque.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF && alpha != 0)
                return false;
            inked = inked || alpha == 255;
        }
    }
    return inked;
}

TEST_F(FormulatoolExportTest, BitmapsTakeAScaleOrAResolutionAndPngsATransparentBackground)
{
    const std::string input = kExamples / "every-kind.frm";
    struct Case {
        std::vector<std::string> Options;
        const char* Output;
        int Scale;
        bool Transparent;
    };
    // A resolution of 96 is scale 1, so 192 means 2 and 288 means 3. The plain exact.png has to
    // stay first, because every case measures its size against that file.
    const Case cases[] = {
        {{}, "exact.png", 1, false},
        {{"--scale", "2"}, "twice.png", 2, false},
        {{"--dpi", "288"}, "thrice.png", 3, false},
        {{"--dpi", "192"}, "twice.bmp", 2, false},
        {{"--transparent"}, "clear.png", 1, true},
        {{"--transparent", "--scale", "4"}, "clear4.png", 4, true},
        {{"--scale", "4"}, "opaque4.png", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Output);
        const ToolRun run =
            RunTool(Concat(Concat({"export", "--library", kLibrary}, c.Options), {input, dir_ / c.Output}));
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out + run.Err, "");
        const QImage picture = PictureAt(dir_ / c.Output);
        EXPECT_EQ(picture.size(), PictureAt(dir_ / "exact.png").size() * c.Scale);
        // 96 dots per inch are 96 / 0.0254, about 3779.5 per metre, and at scale 3 about 11338.6.
        // Files store whole numbers, hence the tolerance of 1.
        EXPECT_NEAR(picture.dotsPerMeterX(), 3779.5 * c.Scale, 1);
        // The corner lies outside the ink, so it shows the background alone: alpha 0 when
        // transparent and 255 otherwise.
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), c.Transparent ? 0 : 255);
    }
    // Both pictures were drawn at scale 4, so their pixels correspond one to one.
    EXPECT_TRUE(TransparentBesideTheInk(PictureAt(dir_ / "opaque4.png"), PictureAt(dir_ / "clear4.png")));

    ASSERT_EQ(RunTool({"tex", "\\frac{a}{b}", dir_ / "tex.png"}).ExitCode, 0);
    const ToolRun tex = RunTool({"tex", "--dpi", "384", "--transparent", "\\frac{a}{b}", dir_ / "tex4.png"});
    ASSERT_EQ(tex.ExitCode, 0) << tex.Err;
    const QImage texPicture = PictureAt(dir_ / "tex4.png");
    // 384 is four times 96, so each side is four times that of the picture made without options.
    EXPECT_EQ(texPicture.size(), PictureAt(dir_ / "tex.png").size() * 4);
    EXPECT_EQ(qAlpha(texPicture.pixel(0, 0)), 0);
}

// The refusal names the range; the usage after it says what PICTURE stands for.
TEST_F(FormulatoolExportTest, AScaleOrResolutionOutOfRangeIsRefused)
{
    const std::string input = kExamples / "every-kind.frm";
    const std::string output = dir_ / "out.png";
    // The values lie above the range, between two whole numbers, below the range and just one past
    // its end. The last call shows that tex keeps to the same limits as export.
    const std::pair<std::vector<std::string>, std::string> calls[] = {
        {{"export", "--scale", "9", input, output}, "--scale takes a number from 1 to 4, not 9"},
        {{"export", "--scale", "1.5", input, output}, "--scale takes a number from 1 to 4, not 1.5"},
        {{"export", "--dpi", "50", input, output}, "--dpi takes a number from 96 to 384, not 50"},
        {{"tex", "--dpi", "385", "x", output}, "--dpi takes a number from 96 to 384, not 385"},
    };
    for (const auto& [args, fault] : calls) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.ExitCode, 2) << testing::PrintToString(args);
        EXPECT_THAT(run.Err, StartsWith("formulatool: " + fault + "\nusage: ")) << testing::PrintToString(args);
        EXPECT_THAT(run.Err, HasSubstr("PICTURE is [--scale 1-4 | --dpi 96-384]")) << testing::PrintToString(args);
        EXPECT_FALSE(fs::exists(output));
    }
}

// Pictures that carry no formula, told apart by their content whatever their names.
std::vector<fs::path> PicturesWithoutFormula(const fs::path& dir)
{
    // photo.frm begins with the signature of a JPEG under a formula file's name, so only its
    // content gives it away. The order matters to the batch test, which takes the first entry as
    // its plain SVG.
    const std::pair<std::string, std::string> files[] = {
        {"plain.svg",
         "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>\n"},
        {"plain.pdf", "%PDF-1.4\n%%EOF\n"},
        {"photo.frm", "\xFF\xD8\xFF\xE0\x00\x10JFIF"},
    };
    std::vector<fs::path> paths;
    for (const auto& [name, bytes] : files) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        paths.push_back(dir / name);
    }
    // Qt writes a real, readable PNG here, so what the tool refuses is the absent formula and not
    // a damaged file.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.save(QString::fromStdString((dir / "plain.png").string()));
    paths.push_back(dir / "plain.png");
    return paths;
}

TEST_F(FormulatoolExportTest, APictureWithoutAFormulaIsRefused)
{
    const std::string input = Write("in.frm", {{kHLine, 0, 0, 40, 5}});
    const fs::path bitmap = dir_ / "exported.bmp";
    ASSERT_EQ(RunTool({"export", input, bitmap}).ExitCode, 0);
    std::vector<fs::path> pictures = PicturesWithoutFormula(dir_);
    // This bitmap was exported from a formula by the tool itself, yet it belongs with the others:
    // reading it back has to be refused in the same words.
    pictures.push_back(bitmap);
    for (const fs::path& picture : pictures) {
        SCOPED_TRACE(picture.filename().string());
        const std::vector<std::vector<std::string>> calls = {
            {"info", picture},
            {"normalize", picture, dir_ / "out.frm"},
            {"export", picture, dir_ / "out.png"},
        };
        for (const std::vector<std::string>& args : calls) {
            const ToolRun run = RunTool(args);
            EXPECT_EQ(run.ExitCode, 1);
            // The message is the same for all three commands. Even export says that it cannot
            // read, since it fails on its input before any output is in question.
            EXPECT_EQ(run.Err, "formulatool: cannot read " + picture.string() + kNoFormula);
            EXPECT_EQ(run.Out, "");
        }
        EXPECT_FALSE(fs::exists(dir_ / "out.frm"));
        EXPECT_FALSE(fs::exists(dir_ / "out.png"));
    }
}

TEST_F(FormulatoolExportTest, ABatchExportsTheGoodFilesAndNamesEachFailure)
{
    const std::string good = Write("good.frm", {{kHLine, 0, 0, 40, 5}, {kFrame, 0, 0, 60, 20}});
    const std::string frameless = Write("frameless.frm", {{kHLine, 10, 10, 60, 15}});
    // A frame without area is an error, whereas frameless.frm has no frame at all and gets one
    // fitted to its items.
    const std::string flat = Write("flat.frm", {{kHLine, 0, 0, 40, 5}, {kFrame, 0, 0, 0, 0}});
    const std::string empty = Write("empty.frm", {});
    const std::string missing = dir_ / "missing.frm";
    const fs::path folder = dir_ / "folder.frm";
    // A folder with a formula file's name can be found but not read as a file, which gives a
    // different message from the missing one.
    fs::create_directory(folder);
    const fs::path carried = dir_ / "carried.png";
    ASSERT_EQ(RunTool({"export", good, carried}).ExitCode, 0);
    const std::string plain = PicturesWithoutFormula(dir_)[0];
    const fs::path out = dir_ / "out";

    // Of the eight inputs good, frameless and carried succeed and five fail. One failure is enough
    // for exit code 1, but it does not keep the others from being written.
    const ToolRun run = RunTool(
        {"export", "--format", "svg", "--out-dir", out, good, frameless, flat, empty, missing, folder, carried, plain});

    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    const std::string outDir = out.string() + "/";
    // Compared as a set, because the order in which the failures are reported is not part of what
    // is checked.
    EXPECT_EQ(LinesOf(run.Err),
              (std::set<std::string>{
                  "formulatool: cannot export to " + outDir + "flat.svg: the bounding frame has no area",
                  "formulatool: cannot export to " + outDir + "empty.svg: the formula has no items",
                  "formulatool: cannot read " + missing + ": No such file or directory",
                  "formulatool: cannot read " + folder.string() + ": Is a directory",
                  "formulatool: cannot read " + plain + ": the picture carries no formula",
              }));
    // The set would hide a message printed twice, so the number of lines is checked too.
    EXPECT_EQ(LineCount(run.Err), 5u);
    std::vector<std::string> written;
    for (const fs::directory_entry& entry : fs::directory_iterator(out))
        written.push_back(entry.path().filename().string());
    // The folder is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"carried.svg", "frameless.svg", "good.svg"}));
    // The only line runs from 10,10 to 60,15. The fitted frame starts at the origin and reaches
    // the line's far corner, so it measures 60 by 15 and not 50 by 5.
    EXPECT_THAT(ReadAll(out / "frameless.svg"), HasSubstr(R"(viewBox="0 0 60 15")"));
}

// Every worker draws the same pictures as one alone does.
TEST_F(FormulatoolExportTest, ABatchGivesTheSamePicturesOnAnyNumberOfWorkers)
{
    std::vector<std::string> inputs;
    for (int i = 0; i < 12; ++i) {
        // Each formula differs from its neighbours, and its frame is 50 + i wide, so a picture
        // written under another's name shows up in its width.
        inputs.push_back(Write("f" + std::to_string(i) + ".frm",
                               {{kHLine, 0, i, 40 + i, i + 5}, {kVLine, i, 0, i + 5, 30}, {kFrame, 0, 0, 50 + i, 40}}));
    }
    for (const char* jobs : {"1", "4"}) {
        // The output folder is named after the number of workers, which keeps the two sets apart
        // for the comparison below.
        const ToolRun run =
            RunTool(Concat({"export", "--format", "png", "--jobs", jobs, "--out-dir", dir_ / jobs}, inputs));
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out + run.Err, "");
    }
    for (int i = 0; i < 12; ++i) {
        const std::string name = "f" + std::to_string(i) + ".png";
        EXPECT_EQ(ReadPictureHeader(dir_ / "1" / name).Width, static_cast<uint32_t>(50 + i));
        // The files have to agree byte for byte, not just look alike.
        EXPECT_EQ(ReadAll(dir_ / "1" / name), ReadAll(dir_ / "4" / name)) << name;
    }
    // No --format is given, and the outputs are expected as .bmp, the format a batch uses by
    // default.
    const ToolRun bitmaps = RunTool(Concat({"export", "--out-dir", dir_ / "bmp"}, inputs));
    EXPECT_EQ(bitmaps.ExitCode, 0) << bitmaps.Err;
    EXPECT_EQ(ReadPictureHeader(dir_ / "bmp" / "f3.bmp").Format, "BMP");
}

TEST_F(FormulatoolExportTest, TwoInputsOfOneNameDoNotWriteOverEachOther)
{
    // The two inputs need folders of their own to share the name x.frm; in the single output
    // folder both would become x.bmp.
    fs::create_directories(dir_ / "a");
    fs::create_directories(dir_ / "b");
    const std::string first = Write("a/x.frm", {{kHLine, 0, 0, 40, 5}, {kFrame, 0, 0, 60, 20}});
    const std::string second = Write("b/x.frm", {{kHLine, 0, 0, 40, 5}, {kFrame, 0, 0, 90, 20}});
    const fs::path out = dir_ / "out";
    const ToolRun run = RunTool({"export", "--out-dir", out, first, second});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "formulatool: cannot export " + second + " to " + (out / "x.bmp").string() +
                           ": the picture of " + first + " goes there\n");
    // The frames are 60 and 90 wide, so a width of 60 shows that the first picture was kept and
    // the second never replaced it.
    EXPECT_EQ(ReadPictureHeader(out / "x.bmp").Width, 60u);
}

TEST_F(FormulatoolExportTest, ABatchShowsItsProgressOnlyOnATerminal)
{
    const std::vector<std::string> args = {"export",
                                           "--out-dir",
                                           dir_ / "out",
                                           Write("a.frm", {{kHLine, 0, 0, 40, 5}}),
                                           Write("b.frm", {{kVLine, 0, 0, 5, 40}}),
                                           dir_ / "missing.frm"};
    // The missing file accounts for the one line of error output, so a single line here means that
    // no progress was shown.
    const ToolRun piped = RunTool(args);
    EXPECT_EQ(piped.ExitCode, 1);
    EXPECT_EQ(LineCount(piped.Err), 1u) << piped.Err;
    const ToolRun shown = RunToolOnTerminal(args);
    EXPECT_EQ(shown.ExitCode, 1);
    // The carriage return lets each count be written over the last one on the same line. The
    // missing file is counted as well, or the count would stop at 2.
    EXPECT_THAT(shown.Err, HasSubstr("\r3 / 3"));
    EXPECT_THAT(shown.Err, HasSubstr("formulatool: cannot read " + (dir_ / "missing.frm").string()));
}

}  // namespace
