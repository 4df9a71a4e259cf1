#include "tools/formulatool/command_line.h"

#include "tools/formulatool/format_words.h"
#include "tools/formulatool/standard_streams.h"
#include "tools/formulatool/thumbnail.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <map>
#include <string_view>

namespace {

// A batch wider than this gains nothing on any machine and only costs threads.
constexpr int kMaxJobs = 256;
// Laid-out TeX as large as a poster's title, no larger.
constexpr int kMaxPointSize = 200;

enum CommandBit : unsigned { kInfo = 1, kNormalize = 2, kExport = 4, kThumbnail = 8, kTex = 16 };

struct CommandShape {
    std::string_view Name;
    CommandBit Bit;
    std::string_view Files;       // the arguments of one call, as the usage names them
    std::string_view BatchFiles;  // those of a batch into --out-dir; empty for a command without
};

constexpr CommandShape kCommands[] = {
    {"info", kInfo, "FILE", ""},
    {"normalize", kNormalize, "IN OUT.frm", ""},
    {"export", kExport, "IN OUT", "IN..."},
    {"thumbnail", kThumbnail, "IN OUT.png", ""},
    {"tex", kTex, "TEX OUT", "TEXFILE..."},
};

// 0 is a real mode, so callers must test whether there is a value, not whether it is non-zero.
std::optional<int> ExportModeNamed(std::string_view name)
{
    if (name == "auto")
        return -1;
    if (name == "bw")
        return 0;
    if (name == "color")
        return 1;
    return std::nullopt;
}

// A decimal number from low to high, nothing else.
std::optional<int> NumberWithin(std::string_view text, int low, int high)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing end with the end of the text refuses trailing characters, as in "4x" or "1.5". An
    // empty text, a plus sign, a leading blank and a number too large for int come back as an
    // error.
    if (error != std::errc() || end != text.data() + text.size() || number < low || number > high)
        return std::nullopt;
    return number;
}

struct OptionRule;
// Sets the option's value in the command; false when it is none the option takes.
using TakeValue = bool (*)(const OptionRule& rule, std::string_view value, ToolCommand& command);

struct OptionRule {
    std::string_view Name;
    unsigned Commands = 0;   // those that take it
    bool BatchOnly = false;  // taken only with --out-dir
    // and also when the output is "-", whose format no name tells
    bool WithStandardOutput = false;
    // Another option this one sets the same value as: only one of them may be given.
    std::string_view SameAs = {};
    bool Flag = false;            // takes no value
    std::string_view Words = {};  // the values it takes, when they are words
    int Low = 0, High = 0;        // or the whole numbers, when they are a range
    TakeValue Take = nullptr;

    std::string_view Slot() const { return SameAs.empty() ? Name : SameAs; }
    std::string Accepted() const
    {
        return Words.empty() ? "a number from " + std::to_string(Low) + " to " + std::to_string(High)
                             : std::string(Words);
    }
    std::optional<int> InRange(std::string_view value) const { return NumberWithin(value, Low, High); }
};

template <typename T>
bool Set(std::optional<T>& target, std::optional<T> value)
{
    target = value;
    return value.has_value();
}

// The scale of a number of units a sheet pixel: a scale itself, or a resolution in dpi.
std::optional<double> ScaleOf(std::optional<int> number, int unit)
{
    return number ? std::optional<double>(static_cast<double>(*number) / unit) : std::nullopt;
}

constexpr int kMaxScale = static_cast<int>(kMaxPictureScale);

// "bmp, png, svg, pdf, tex or mml", kept for as long as the rules that name it.
std::string_view FormatWords()
{
    static const std::string words = JoinedWords(ExportNames(), ", ", " or ");
    return words;
}

const OptionRule kOptions[] = {
    {.Name = "--library",
     .Commands = kInfo | kNormalize | kExport | kThumbnail | kTex,  // tex: taken and ignored, for older calls
     .Words = "any file",
     .Take = [](const OptionRule&, std::string_view value,
                ToolCommand& command) { return Set(command.Library, std::optional<std::string>(value)); }},
    {.Name = "--mode",
     .Commands = kExport,
     .Words = "auto, bw or color",
     .Take = [](const OptionRule&, std::string_view value,
                ToolCommand& command) { return Set(command.ExportMode, ExportModeNamed(value)); }},
    {.Name = "--out-dir",
     .Commands = kExport | kTex,
     .Words = "any folder",
     .Take = [](const OptionRule&, std::string_view value,
                ToolCommand& command) { return Set(command.OutDir, std::optional<std::string>(value)); }},
    {.Name = "--format",
     .Commands = kExport,
     .BatchOnly = true,
     .WithStandardOutput = true,
     .Words = FormatWords(),
     .Take =
         [](const OptionRule&, std::string_view value, ToolCommand& command) {
             return Set(command.Format, PictureFormatNamed(value)) || Set(command.TextForm, TextFormatNamed(value));
         }},
    // TeX laid out can be kept as formula files too.
    {.Name = "--format",
     .Commands = kTex,
     .BatchOnly = true,
     .WithStandardOutput = true,
     .Words = "frm, bmp, png, svg or pdf",
     .Take =
         [](const OptionRule&, std::string_view value, ToolCommand& command) {
             if (value == "frm")
                 return command.FormulaFiles = true;
             return Set(command.Format, PictureFormatNamed(value));
         }},
    {.Name = "--jobs",
     .Commands = kExport | kTex,
     .BatchOnly = true,
     .Low = 1,
     .High = kMaxJobs,
     .Take = [](const OptionRule& rule, std::string_view value,
                ToolCommand& command) { return Set(command.Jobs, rule.InRange(value)); }},
    {.Name = "-s",
     .Commands = kThumbnail,
     .Low = 1,
     .High = kMaxThumbnailSize,
     .Take = [](const OptionRule& rule, std::string_view value,
                ToolCommand& command) { return Set(command.ThumbnailSize, rule.InRange(value)); }},
    {.Name = "--size",
     .Commands = kTex,
     .Low = 1,
     .High = kMaxPointSize,
     .Take = [](const OptionRule& rule, std::string_view value,
                ToolCommand& command) { return Set(command.PointSize, rule.InRange(value)); }},
    {.Name = "--scale",
     .Commands = kExport | kTex,
     .Low = 1,
     .High = kMaxScale,
     .Take = [](const OptionRule& rule, std::string_view value,
                ToolCommand& command) { return Set(command.Scale, ScaleOf(rule.InRange(value), 1)); }},
    // A resolution from 96 dpi (the sheet's pixels) to that of the largest scale, in any whole dpi.
    {.Name = "--dpi",
     .Commands = kExport | kTex,
     .SameAs = "--scale",
     .Low = kDotsPerInchAtScale1,
     .High = kDotsPerInchAtScale1 * kMaxScale,
     .Take =
         [](const OptionRule& rule, std::string_view value, ToolCommand& command) {
             return Set(command.Scale, ScaleOf(rule.InRange(value), kDotsPerInchAtScale1));
         }},
    {.Name = "--fonts",
     .Commands = kTex,
     .Words = "cm or times",
     .Take =
         [](const OptionRule&, std::string_view value, ToolCommand& command) {
             if (value != "cm" && value != "times")
                 return false;
             command.Look = value == "cm" ? TexLook::ComputerModern : TexLook::Times;
             return true;
         }},
    {.Name = "--inline",
     .Commands = kTex,
     .Flag = true,
     .Take = [](const OptionRule&, std::string_view, ToolCommand& command) { return command.Inline = true; }},
    {.Name = "--transparent",
     .Commands = kExport | kTex,
     .Flag = true,
     .Take = [](const OptionRule&, std::string_view, ToolCommand& command) { return command.Transparent = true; }},
};

// The rule of the option for the command, else the option's first rule, or null for no option.
const OptionRule* RuleOf(std::string_view name, unsigned commandBit)
{
    const auto named = [name](const OptionRule& option) { return option.Name == name; };
    const auto forCommand = std::find_if(std::begin(kOptions), std::end(kOptions), [&](const OptionRule& option) {
        return named(option) && (option.Commands & commandBit) != 0;
    });
    if (forCommand != std::end(kOptions))
        return &*forCommand;
    const auto rule = std::find_if(std::begin(kOptions), std::end(kOptions), named);
    return rule == std::end(kOptions) ? nullptr : &*rule;
}

bool IsOption(const std::string& arg) { return arg.starts_with("--") || arg == "-s"; }

bool AsksForHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

class Parser {
public:
    Parser(const CommandShape& shape, UsageFault& fault) : shape_(shape), fault_(fault)
    {
        command_.Name = shape.Name;
        fault_.Command = shape.Name;
    }

    std::optional<ToolCommand> Parse(const std::vector<std::string>& args)
    {
        for (size_t i = 1; i < args.size(); ++i) {
            // asked for anywhere, the usage is the answer whatever else the call holds
            if (AsksForHelp(args[i])) {
                command_.Help = true;
                return std::move(command_);
            }
            if (!IsOption(args[i]))
                command_.Files.push_back(args[i]);
            else if (!TakeOption(args, i))
                return std::nullopt;
        }
        if (!FitsTheShape())
            return std::nullopt;
        return std::move(command_);
    }

private:
    bool Fault(std::string what)
    {
        fault_.What = std::move(what);
        return false;
    }

    bool TakeOption(const std::vector<std::string>& args, size_t& i)
    {
        const std::string& name = args[i];
        const OptionRule* rule = RuleOf(name, shape_.Bit);
        const std::string command(shape_.Name);
        if (rule == nullptr || (rule->Commands & shape_.Bit) == 0)
            return Fault(command + " takes no option " + name);
        const auto [given, added] = given_.emplace(rule->Slot(), rule);
        if (!added && given->second == rule)
            return Fault(command + " takes " + name + " once");
        if (!added)
            return Fault(command + " takes " + std::string(given->second->Name) + " or " + name + ", not both");
        if (rule->Flag)
            return rule->Take(*rule, {}, command_);
        if (i + 1 >= args.size())
            return Fault(name + " needs a value");
        const std::string& value = args[++i];
        return rule->Take(*rule, value, command_) || Fault(name + " takes " + rule->Accepted() + ", not " + value);
    }

    bool FitsTheShape()
    {
        const std::string command(shape_.Name);
        const bool batch = command_.OutDir.has_value();
        // the output of one call is its second file
        const bool toStandardOutput = !batch && command_.Files.size() == 2 && IsStandardStream(command_.Files[1]);
        for (const auto& [slot, rule] : given_) {
            if (rule->BatchOnly && !batch && !(rule->WithStandardOutput && toStandardOutput))
                return Fault(command + " takes " + std::string(rule->Name) + " only with --out-dir" +
                             (rule->WithStandardOutput ? " or - as OUT" : ""));
        }
        const OptionRule* format = RuleOf("--format", shape_.Bit);
        const bool formatByOption = format != nullptr && format->WithStandardOutput && (format->Commands & shape_.Bit);
        if (toStandardOutput && formatByOption && !given_.contains("--format"))
            return Fault(command + " needs --format to write to -");
        if (batch && std::any_of(command_.Files.begin(), command_.Files.end(), IsStandardStream))
            return Fault(command + " --out-dir takes files by name, not -");
        if (shape_.Bit == kThumbnail && !command_.ThumbnailSize)
            return Fault("thumbnail needs -s SIZE");
        const std::string_view files = batch ? shape_.BatchFiles : shape_.Files;
        const size_t wanted = static_cast<size_t>(std::count(files.begin(), files.end(), ' ')) + 1;
        const size_t given = command_.Files.size();
        if (batch ? given > 0 : given == wanted)
            return true;
        const std::string count =
            given == 0 ? "no argument" : std::to_string(given) + (given == 1 ? " argument" : " arguments");
        return Fault(command + (batch ? " --out-dir" : "") + " takes " + std::string(files) + "; " + count + " given");
    }

    const CommandShape& shape_;
    UsageFault& fault_;
    ToolCommand command_;
    std::map<std::string_view, const OptionRule*> given_;  // by slot
};

}  // namespace

std::optional<ToolCommand> ParseToolCommand(const std::vector<std::string>& args, UsageFault& fault)
{
    fault = {};
    if (args.empty()) {
        fault.What = "no command given";
        return std::nullopt;
    }
    for (const CommandShape& shape : kCommands) {
        if (shape.Name == args[0])
            return Parser(shape, fault).Parse(args);
    }
    fault.What = "unknown command " + args[0];
    return std::nullopt;
}
