/*
 * Checks how the formula tool's arguments become a ToolCommand, without running any command.
 * Accepted lines are compared field by field, and lines that fit no command must give no value at
 * all. Options that were not typed stay unset, so the tests can tell them from options given with
 * their default meaning.
 */
#include "tools/formulatool/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(ParseToolCommand, AcceptsEachCommandWithItsFilesAndOneLibrary)
{
    // Mode comes last and has a default, so rows without --mode can leave it out.
    struct Case {
        Args Input;
        std::string Name;
        std::optional<std::string> Library;
        Args Files;
        std::optional<int> Mode = std::nullopt;
    };
    // Options may stand before, between or after the files, and the files keep their typed order.
    // The modes bw, color and auto become 0, 1 and -1; auto is thus a set value, different from no
    // --mode at all.
    const Case cases[] = {
        {{"info", "a.frm"}, "info", std::nullopt, {"a.frm"}},
        {{"info", "--library", "l.tlb", "a.frm"}, "info", "l.tlb", {"a.frm"}},
        {{"info", "a.frm", "--library", "l.tlb"}, "info", "l.tlb", {"a.frm"}},
        {{"normalize", "in.frm", "out.frm"}, "normalize", std::nullopt, {"in.frm", "out.frm"}},
        {{"normalize", "in.frm", "--library", "l.tlb", "out.frm"}, "normalize", "l.tlb", {"in.frm", "out.frm"}},
        {{"export", "in.frm", "out.bmp"}, "export", std::nullopt, {"in.frm", "out.bmp"}},
        {{"export", "--mode", "bw", "in.frm", "out.bmp"}, "export", std::nullopt, {"in.frm", "out.bmp"}, 0},
        {{"export", "in.frm", "--mode", "color", "--library", "l.tlb", "o.png"}, "export", "l.tlb", {"in.frm", "o.png"}, 1},
        {{"export", "--mode", "auto", "in.frm", "out.bmp"}, "export", std::nullopt, {"in.frm", "out.bmp"}, -1},
    };
    for (const Case& c : cases) {
        const std::optional<ToolCommand> command = ParseToolCommand(c.Input);
        // The lines below read through the optional, so an empty one must end the test here.
        ASSERT_TRUE(command) << testing::PrintToString(c.Input);
        EXPECT_EQ(command->Name, c.Name);
        EXPECT_EQ(command->Library, c.Library);
        EXPECT_EQ(command->Files, c.Files);
        EXPECT_EQ(command->ExportMode, c.Mode);
    }
}

TEST(ParseToolCommand, AcceptsABatchExportIntoAFolder)
{
    // With --out-dir a single file is enough, whereas a plain export needs an input and an output.
    const std::optional<ToolCommand> plain = ParseToolCommand({"export", "--out-dir", "pics", "a.frm"});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->OutDir, "pics");
    EXPECT_EQ(plain->Files, Args{"a.frm"});
    // Format and job count are left unset rather than filled in, so the choice of a default falls
    // to whoever uses the command.
    EXPECT_EQ(plain->Format, std::nullopt);
    EXPECT_EQ(plain->Jobs, std::nullopt);

    // The options are scattered among the files on purpose. With a folder given no file is the
    // output, so c.png is listed with the others in spite of its ending.
    const std::optional<ToolCommand> full = ParseToolCommand(
        {"export", "a.frm", "--format", "svg", "b.frm", "--jobs", "3", "--mode", "bw", "--out-dir", "d", "c.png"});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Files, (Args{"a.frm", "b.frm", "c.png"}));
    EXPECT_EQ(full->Format, PictureFormat::Svg);
    EXPECT_EQ(full->Jobs, 3);
    EXPECT_EQ(full->ExportMode, 0);
    EXPECT_EQ(full->OutDir, "d");
}

TEST(ParseToolCommand, RejectsArgumentsThatFitNoCommand)
{
    // The rows cover wrong file counts, an unknown command or option, an option before the
    // command, a missing value and a repeated option. Others pair options that do not fit: --scale
    // with --dpi, --format or --jobs without --out-dir, or export options on info and normalize.
    // The rest are bad values: scales 0 and 9, jobs 0, 2x and 100000, and SVG, since format names
    // are matched by case.
    const Args cases[] = {
        {},
        {"info"},
        {"info", "a.frm", "b.frm"},
        {"normalize", "in.frm"},
        {"normalize", "in.frm", "out.frm", "more.frm"},
        {"convert", "a.frm"},
        {"--library", "l.tlb", "info", "a.frm"},
        {"info", "--library"},
        {"info", "a.frm", "--library"},
        {"info", "--library", "l.tlb", "--library", "m.tlb", "a.frm"},
        {"info", "--verbose", "a.frm"},
        {"export", "--scale", "0", "a.frm", "a.png"},
        {"export", "--scale", "9", "a.frm", "a.png"},
        {"export", "--dpi", "abc", "a.frm", "a.png"},
        {"export", "--scale", "2", "--dpi", "192", "a.frm", "a.png"},
        {"info", "--transparent", "a.frm"},
        {"info", "--mode", "bw", "a.frm"},
        {"export", "--mode", "grey", "in.frm", "out.bmp"},
        {"export", "--mode", "bw", "--mode", "color", "in.frm", "out.bmp"},
        {"export", "in.frm"},
        {"export", "--out-dir", "d"},
        {"export", "--out-dir", "d", "--out-dir", "e", "a.frm"},
        {"export", "--format", "svg", "in.frm", "out.svg"},
        {"export", "--jobs", "2", "in.frm", "out.bmp"},
        {"export", "--out-dir", "d", "--format", "jpg", "a.frm"},
        {"export", "--out-dir", "d", "--format", "SVG", "a.frm"},
        {"export", "--out-dir", "d", "--jobs", "0", "a.frm"},
        {"export", "--out-dir", "d", "--jobs", "2x", "a.frm"},
        {"export", "--out-dir", "d", "--jobs", "100000", "a.frm"},
        {"normalize", "--out-dir", "d", "in.frm", "out.frm"},
        {"info", "--format", "png", "a.frm"},
    };
    // The arguments are printed with a failure, as the rows have no names.
    for (const Args& args : cases)
        EXPECT_EQ(ParseToolCommand(args), std::nullopt) << testing::PrintToString(args);
}

}  // namespace
