#pragma once

#include "formula/picture_export.h"
#include "tex/tex_look.h"
#include "tools/formulatool/text_formats.h"

#include <optional>
#include <string>
#include <vector>

// One parsed formulatool call: the command, its options and its file arguments.
struct ToolCommand {
    std::string Name;
    std::optional<std::string> Library;
    std::optional<int> ExportMode;  // 0 black-and-white, 1 colour, -1 chosen by the colours used
    // Batch export: every file is an input whose picture goes into this folder.
    std::optional<std::string> OutDir;
    std::optional<PictureFormat> Format;  // of a batch; bmp when not given
    std::optional<TextFormat> TextForm;   // of an export batch, in place of a picture format
    bool FormulaFiles = false;            // a TeX batch writes formula files ("--format frm")
    std::optional<int> Jobs;              // workers of a batch; one a usable processor when not given
    std::optional<int> ThumbnailSize;     // "-s": the side of the square a thumbnail fits in
    std::optional<int> PointSize;         // of laid-out TeX; 12 when not given
    bool Inline = false;                  // TeX in text style rather than display style
    TexLook Look = TexLook::Times;        // the fonts of laid-out TeX ("--fonts cm|times")
    std::optional<double> Scale;          // of BMP and PNG pictures, by "--scale" or "--dpi"; 1 when not given
    bool Transparent = false;             // PNG pictures without a background
    bool Help = false;                    // "--help" or "-h": the command's usage is the answer
    std::vector<std::string> Files;
};

// What was wrong with arguments that fit no command.
struct UsageFault {
    std::string What;     // one line naming the option or argument: "export takes no option --bogus"
    std::string Command;  // the command whose usage goes with it; empty when none was named
};

// Nothing when the arguments fit no command, with the fault said; the caller prints it and the
// command's usage.
std::optional<ToolCommand> ParseToolCommand(const std::vector<std::string>& args, UsageFault& fault);
