/*
 * Checks how an argument list becomes a ToolCommand or a UsageFault. Accepted calls are compared
 * field by field with the values they must give; refused ones must return no command and fill the
 * fault with one line of text and the command whose usage goes with it. The tests go from plain
 * calls through standard streams, help and batches to the faults. Fault texts are compared whole,
 * so a change of wording or of a limit in the parser has to be made here too.
 */
#include "tools/formulatool/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Drops the fault, so a test of an accepted call learns that it was refused but not why. The table
// of faults calls ParseToolCommand itself to read it.
std::optional<ToolCommand> Parse(const Args& args)
{
    UsageFault fault;
    return ParseToolCommand(args, fault);
}

TEST(ParseToolCommand, AcceptsEachCommandWithItsFilesAndOneLibrary)
{
    struct Case {
        Args Input;
        std::string Name;
        std::optional<std::string> Library;
        Args Files;
        // bw is 0, color 1 and auto -1. Without --mode the field stays empty, so a call that asks
        // for auto can be told from one that asks for nothing. Rows that leave this out expect the
        // empty field.
        std::optional<int> Mode = std::nullopt;
    };
    const Case cases[] = {
        {{"info", "a.frm"}, "info", std::nullopt, {"a.frm"}},
        {{"info", "--library", "l.tlb", "a.frm"}, "info", "l.tlb", {"a.frm"}},
        {{"info", "a.frm", "--library", "l.tlb"}, "info", "l.tlb", {"a.frm"}},
        {{"normalize", "in.frm", "out.frm"}, "normalize", std::nullopt, {"in.frm", "out.frm"}},
        {{"normalize", "in.frm", "--library", "l.tlb", "out.frm"}, "normalize", "l.tlb", {"in.frm", "out.frm"}},
        {{"export", "in.frm", "out.bmp"}, "export", std::nullopt, {"in.frm", "out.bmp"}},
        {{"export", "--mode", "bw", "in.frm", "out.bmp"}, "export", std::nullopt, {"in.frm", "out.bmp"}, 0},
        {{"export", "in.frm", "--mode", "color", "--library", "l.tlb", "o.png"},
         "export",
         "l.tlb",
         {"in.frm", "o.png"},
         1},
        {{"export", "--mode", "auto", "in.frm", "out.bmp"}, "export", std::nullopt, {"in.frm", "out.bmp"}, -1},
    };
    for (const Case& c : cases) {
        const std::optional<ToolCommand> command = Parse(c.Input);
        // Ends the test on a refused call, since the lines below read through the optional.
        ASSERT_TRUE(command) << testing::PrintToString(c.Input);
        EXPECT_EQ(command->Name, c.Name);
        EXPECT_EQ(command->Library, c.Library);
        EXPECT_EQ(command->Files, c.Files);
        EXPECT_EQ(command->ExportMode, c.Mode);
    }
}

// "-" is standard input as an input and standard output as an output; the format of an output
// that has no name comes from --format.
TEST(ParseToolCommand, TakesTheStandardStreamsForFiles)
{
    struct Case {
        Args Input;
        Args Files;
        std::optional<PictureFormat> Format = std::nullopt;
        // frm is not a PictureFormat: --format frm sets this flag and leaves Format empty, so code
        // that looks at Format alone would see no format asked for.
        bool FormulaFiles = false;
    };
    // A lone - is kept among the files and not read as an option. export and tex need --format
    // when their output is -, while a name such as out.png needs none. normalize and thumbnail do
    // without it even for -, as their usage names one kind of output each, OUT.frm and OUT.png.
    const Case cases[] = {
        {{"info", "-"}, {"-"}},
        {{"normalize", "-", "-"}, {"-", "-"}},
        {{"normalize", "in.frm", "-"}, {"in.frm", "-"}},
        {{"export", "-", "out.png"}, {"-", "out.png"}},
        {{"export", "--format", "png", "in.frm", "-"}, {"in.frm", "-"}, PictureFormat::Png},
        {{"export", "-", "-", "--format", "pdf"}, {"-", "-"}, PictureFormat::Pdf},
        {{"thumbnail", "-s", "64", "-", "-"}, {"-", "-"}},
        {{"tex", "x^2", "-", "--format", "svg"}, {"x^2", "-"}, PictureFormat::Svg},
        {{"tex", "--format", "frm", "x^2", "-"}, {"x^2", "-"}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        const std::optional<ToolCommand> command = Parse(c.Input);
        ASSERT_TRUE(command) << testing::PrintToString(c.Input);
        EXPECT_EQ(command->Files, c.Files);
        EXPECT_EQ(command->Format, c.Format);
        EXPECT_EQ(command->FormulaFiles, c.FormulaFiles);
        // A - must not pass for a short option such as -h.
        EXPECT_FALSE(command->Help);
    }
}

// Asked for in a command's call before any fault, its usage is the answer and nothing else counts; as
// an option's value the words are that value.
TEST(ParseToolCommand, HelpAnywhereInACommandAsksForItsUsage)
{
    // A request for help ends the judging of what follows, so --bogus after -h is no fault. The
    // number of files can be judged only once the arguments have been read, so normalize with
    // three files and then --help still gets its usage rather than a complaint about the count.
    const Args asking[] = {
        {"export", "--help"},
        {"info", "-h"},
        {"thumbnail", "in.frm", "--help", "out.png"},
        {"tex", "-h", "--bogus"},
        {"normalize", "too", "many", "files", "--help"},
    };
    for (const Args& args : asking) {
        const std::optional<ToolCommand> command = Parse(args);
        ASSERT_TRUE(command) << testing::PrintToString(args);
        EXPECT_TRUE(command->Help);
        EXPECT_EQ(command->Name, args[0]);
    }
    // --library takes the next word whatever it looks like, so -h is the library's name here and
    // a.frm is still the file.
    const std::optional<ToolCommand> value = Parse({"info", "--library", "-h", "a.frm"});
    ASSERT_TRUE(value);
    EXPECT_FALSE(value->Help);
    EXPECT_EQ(value->Library, "-h");
}

// With --out-dir the file arguments are inputs and no OUT is expected, so a single name is enough.
TEST(ParseToolCommand, AcceptsABatchExportIntoAFolder)
{
    const std::optional<ToolCommand> plain = Parse({"export", "--out-dir", "pics", "a.frm"});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->OutDir, "pics");
    EXPECT_EQ(plain->Files, Args{"a.frm"});
    // Format and Jobs stay empty instead of taking a default, so the code that uses the command
    // can tell that neither was given.
    EXPECT_EQ(plain->Format, std::nullopt);
    EXPECT_EQ(plain->Jobs, std::nullopt);

    // c.png comes last and looks like an output, but in a batch it is one more input, and the
    // format is the svg asked for. The options are scattered among the files to show that the
    // files still keep their order.
    const std::optional<ToolCommand> full = Parse(
        {"export", "a.frm", "--format", "svg", "b.frm", "--jobs", "3", "--mode", "bw", "--out-dir", "d", "c.png"});
    ASSERT_TRUE(full);
    // The parentheses keep the preprocessor from splitting the macro's arguments at the commas
    // inside the braces.
    EXPECT_EQ(full->Files, (Args{"a.frm", "b.frm", "c.png"}));
    EXPECT_EQ(full->Format, PictureFormat::Svg);
    EXPECT_EQ(full->Jobs, 3);
    // The 0 is bw in a filled field, not a missing mode.
    EXPECT_EQ(full->ExportMode, 0);
    EXPECT_EQ(full->OutDir, "d");
}

// Each fault is told in one line naming the option or argument, with the command whose usage
// goes with it.
TEST(ParseToolCommand, SaysWhatDoesNotFitTheCommand)
{
    // Command is empty when the first word names no command, as there is then no usage to go with
    // the fault.
    struct Case {
        Args Input;
        std::string What;
        std::string Command;
    };
    // The first word must be the command, so --library in front is an unknown command. With
    // --out-dir export takes IN... in place of IN OUT. A repeated option is refused even with the
    // same value, as in -s 64 -s 64, and so is --scale 2 with --dpi 192, though 2 times 96 is 192.
    // A number must fill its whole value, so 2x fails. The -5 after -s is read as its value and
    // refused for its range, not as an unknown option; 0 and 4097 lie just outside that range of 1
    // to 4096.
    const Case cases[] = {
        {{}, "no command given", ""},
        {{"convert", "a.frm"}, "unknown command convert", ""},
        {{"--library", "l.tlb", "info", "a.frm"}, "unknown command --library", ""},
        {{"info"}, "info takes FILE; no argument given", "info"},
        {{"info", "a.frm", "b.frm"}, "info takes FILE; 2 arguments given", "info"},
        {{"normalize", "in.frm"}, "normalize takes IN OUT.frm; 1 argument given", "normalize"},
        {{"normalize", "in.frm", "out.frm", "more.frm"}, "normalize takes IN OUT.frm; 3 arguments given", "normalize"},
        {{"export", "in.frm"}, "export takes IN OUT; 1 argument given", "export"},
        {{"export", "--out-dir", "d"}, "export --out-dir takes IN...; no argument given", "export"},
        {{"tex", "x"}, "tex takes TEX OUT; 1 argument given", "tex"},
        {{"export", "--bogus", "in.frm", "out.bmp"}, "export takes no option --bogus", "export"},
        {{"info", "--verbose", "a.frm"}, "info takes no option --verbose", "info"},
        {{"info", "--transparent", "a.frm"}, "info takes no option --transparent", "info"},
        {{"info", "--mode", "bw", "a.frm"}, "info takes no option --mode", "info"},
        {{"info", "--format", "png", "a.frm"}, "info takes no option --format", "info"},
        {{"normalize", "--out-dir", "d", "in.frm", "out.frm"}, "normalize takes no option --out-dir", "normalize"},
        {{"export", "-s", "64", "in.frm", "out.png"}, "export takes no option -s", "export"},
        {{"export", "--inline", "in.frm", "out.png"}, "export takes no option --inline", "export"},
        {{"tex", "--mode", "bw", "x", "out.png"}, "tex takes no option --mode", "tex"},
        {{"thumbnail", "--scale", "2", "-s", "64", "in.frm", "out.png"},
         "thumbnail takes no option --scale",
         "thumbnail"},
        {{"info", "--library"}, "--library needs a value", "info"},
        {{"info", "a.frm", "--library"}, "--library needs a value", "info"},
        {{"export", "in.frm", "out.png", "--dpi"}, "--dpi needs a value", "export"},
        {{"info", "--library", "l.tlb", "--library", "m.tlb", "a.frm"}, "info takes --library once", "info"},
        {{"export", "--mode", "bw", "--mode", "color", "in.frm", "out.bmp"}, "export takes --mode once", "export"},
        {{"export", "--out-dir", "d", "--out-dir", "e", "a.frm"}, "export takes --out-dir once", "export"},
        {{"tex", "--inline", "--inline", "x", "out.png"}, "tex takes --inline once", "tex"},
        {{"export", "--scale", "2", "--dpi", "192", "a.frm", "a.png"},
         "export takes --scale or --dpi, not both",
         "export"},
        {{"export", "--mode", "grey", "in.frm", "out.bmp"}, "--mode takes auto, bw or color, not grey", "export"},
        {{"export", "--scale", "0", "a.frm", "a.png"}, "--scale takes a number from 1 to 4, not 0", "export"},
        {{"export", "--scale", "9", "a.frm", "a.png"}, "--scale takes a number from 1 to 4, not 9", "export"},
        {{"export", "--dpi", "abc", "a.frm", "a.png"}, "--dpi takes a number from 96 to 384, not abc", "export"},
        {{"export", "--out-dir", "d", "--format", "jpg", "a.frm"},
         "--format takes bmp, png, svg, pdf, tex or mml, not jpg",
         "export"},
        {{"export", "--out-dir", "d", "--format", "SVG", "a.frm"},
         "--format takes bmp, png, svg, pdf, tex or mml, not SVG",
         "export"},
        {{"export", "--out-dir", "d", "--jobs", "0", "a.frm"}, "--jobs takes a number from 1 to 256, not 0", "export"},
        {{"export", "--out-dir", "d", "--jobs", "2x", "a.frm"},
         "--jobs takes a number from 1 to 256, not 2x",
         "export"},
        {{"tex", "--out-dir", "d", "--jobs", "100000", "a.txt"},
         "--jobs takes a number from 1 to 256, not 100000",
         "tex"},
        {{"tex", "--size", "201", "x", "out.png"}, "--size takes a number from 1 to 200, not 201", "tex"},
        {{"tex", "--fonts", "lm", "x", "out.png"}, "--fonts takes cm or times, not lm", "tex"},
        {{"export", "--fonts", "cm", "in.frm", "out.png"}, "export takes no option --fonts", "export"},
        {{"export", "--format", "svg", "in.frm", "out.svg"},
         "export takes --format only with --out-dir or - as OUT",
         "export"},
        {{"export", "--jobs", "2", "in.frm", "out.bmp"}, "export takes --jobs only with --out-dir", "export"},
        {{"export", "--jobs", "2", "--format", "png", "in.frm", "-"},
         "export takes --jobs only with --out-dir",
         "export"},
        {{"tex", "--format", "png", "x", "out.png"}, "tex takes --format only with --out-dir or - as OUT", "tex"},
        {{"export", "in.frm", "-"}, "export needs --format to write to -", "export"},
        {{"tex", "x", "-"}, "tex needs --format to write to -", "tex"},
        {{"export", "--out-dir", "d", "a.frm", "-"}, "export --out-dir takes files by name, not -", "export"},
        {{"tex", "--out-dir", "d", "-"}, "tex --out-dir takes files by name, not -", "tex"},
        {{"normalize", "--format", "frm", "-", "-"}, "normalize takes no option --format", "normalize"},
        {{"thumbnail", "in.frm", "out.png"}, "thumbnail needs -s SIZE", "thumbnail"},
        {{"thumbnail", "-s", "0", "in.frm", "out.png"}, "-s takes a number from 1 to 4096, not 0", "thumbnail"},
        {{"thumbnail", "-s", "-5", "in.frm", "out.png"}, "-s takes a number from 1 to 4096, not -5", "thumbnail"},
        {{"thumbnail", "-s", "4097", "in.frm", "out.png"}, "-s takes a number from 1 to 4096, not 4097", "thumbnail"},
        {{"thumbnail", "-s", "12x", "in.frm", "out.png"}, "-s takes a number from 1 to 4096, not 12x", "thumbnail"},
        {{"thumbnail", "-s", "64", "-s", "64", "in.frm", "out.png"}, "thumbnail takes -s once", "thumbnail"},
        {{"thumbnail", "-s", "64", "in.frm"}, "thumbnail takes IN OUT.png; 1 argument given", "thumbnail"},
        {{"thumbnail", "--mode", "bw", "-s", "64", "in.frm", "out.png"},
         "thumbnail takes no option --mode",
         "thumbnail"},
    };
    for (const Case& c : cases) {
        // A new fault for each case, so that text left by an earlier one cannot satisfy the checks
        // of this one.
        UsageFault fault;
        // The checks do not end the loop on a mismatch, so one run shows the failing rows, and the
        // printed arguments tell which they are.
        EXPECT_EQ(ParseToolCommand(c.Input, fault), std::nullopt) << testing::PrintToString(c.Input);
        EXPECT_EQ(fault.What, c.What) << testing::PrintToString(c.Input);
        EXPECT_EQ(fault.Command, c.Command) << testing::PrintToString(c.Input);
    }
}

}  // namespace
