#include "tools/formulatool/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(ParseToolCommand, AcceptsEachCommandWithItsFilesAndOneLibrary)
{
    struct Case {
        Args Input;
        std::string Name;
        std::optional<std::string> Library;
        Args Files;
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
        {{"export", "in.frm", "--mode", "color", "--library", "l.tlb", "o.png"}, "export", "l.tlb", {"in.frm", "o.png"}, 1},
        {{"export", "--mode", "auto", "in.frm", "out.bmp"}, "export", std::nullopt, {"in.frm", "out.bmp"}, -1},
    };
    for (const Case& c : cases) {
        const std::optional<ToolCommand> command = ParseToolCommand(c.Input);
        ASSERT_TRUE(command) << testing::PrintToString(c.Input);
        EXPECT_EQ(command->Name, c.Name);
        EXPECT_EQ(command->Library, c.Library);
        EXPECT_EQ(command->Files, c.Files);
        EXPECT_EQ(command->ExportMode, c.Mode);
    }
}

TEST(ParseToolCommand, RejectsArgumentsThatFitNoCommand)
{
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
        {"info", "--mode", "bw", "a.frm"},
        {"export", "--mode", "grey", "in.frm", "out.bmp"},
        {"export", "--mode", "bw", "--mode", "color", "in.frm", "out.bmp"},
        {"export", "in.frm"},
    };
    for (const Args& args : cases)
        EXPECT_EQ(ParseToolCommand(args), std::nullopt) << testing::PrintToString(args);
}

}  // namespace
