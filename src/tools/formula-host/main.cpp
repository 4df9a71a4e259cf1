// formula-host: a reference host for the editor's embedded mode. It creates the four blocks of
// a link, hands a formula over, starts the editor on the link, and takes back what the host
// text block holds once the editor ends.
#include "platform/host_blocks.h"
#include "platform/text_file.h"
#include "tools/formula-host/created_host_blocks.h"
#include "tools/formula-host/editor_process.h"
#include "tools/formula-host/host_command_line.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>

namespace {

// Exit statuses of the host: 1 when the editor ended badly although its text was taken back, 2 for
// bad arguments and for whatever goes through Fail.
constexpr int kEditorFailed = 1;
constexpr int kNotHandedOver = 2;

int Fail(const std::string& message)
{
    std::fputs(("formula-host: " + message + "\n").c_str(), stderr);
    return kNotHandedOver;
}

// formula-editor beside this program, as the build and an installation place them; else on PATH.
std::string DefaultEditor()
{
    std::error_code error;
    const std::filesystem::path beside =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "formula-editor";
    // The result of read_symlink is tested before exists can overwrite error. A host at
    // /opt/f/formula-host gives /opt/f/formula-editor if that exists; otherwise the bare name is
    // left for posix_spawnp to look up on PATH.
    return !error && std::filesystem::exists(beside, error) ? beside.string() : std::string("formula-editor");
}

// IN as the host hands it over: its lines each ended by CR LF, with room for the terminating zero.
bool ReadHandOver(const std::string& in, std::string& text, std::string& error)
{
    std::error_code reason;
    const std::optional<TextLines> lines = ReadTextLinesFile(in, reason);
    if (!lines) {
        error = reason.message();
        return false;
    }
    text = lines->Bytes();
    if (text.find('\0') != std::string::npos) {
        error = "it holds a zero byte, which would end the text there";
        return false;
    }
    // Equality is refused too, because the terminating zero needs a byte: a block of 1024 bytes
    // would take at most 1023 of text.
    if (text.size() >= HostBlockSize(THostBlock::Text)) {
        error = "its " + std::to_string(text.size()) + " bytes do not fit the host text block (at most " +
                std::to_string(HostBlockSize(THostBlock::Text) - 1) + ")";
        return false;
    }
    return true;
}

bool WriteTakenBack(const std::optional<std::string>& out, std::string_view text, std::string& error)
{
    if (out) {
        std::error_code reason;
        if (WriteFileAtomically(*out, text, reason))
            return true;
        error = reason.message();
        return false;
    }
    // fwrite may do no more than fill the buffer, so a full disk can first show at fflush; success
    // needs both.
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return true;
    error = "standard output cannot be written";
    return false;
}

void SetInformationFlags(TCreatedHostBlocks& blocks, const THostOptions& options)
{
    TSharedBlock& info = blocks.Block(THostBlock::Info);
    const uint8_t colourOk = options.ColourOk ? kColourOkBit : 0;
    const uint8_t internalTransfer = options.InternalTransfer ? 1 : 0;
    // Both bytes are written even when their option is off, so a 0 is stored rather than left to
    // whatever the block held.
    info.Write(kColourOkOffset, {&colourOk, 1});
    info.Write(kInternalTransferOffset, {&internalTransfer, 1});
}

int ExitStatusOf(const TEditorEnd& end)
{
    // Host returns earlier for NotStarted and Interrupted, so an end other than Exited is Killed
    // here and its Code is a signal number.
    if (end.How == TEditorEnd::Exited && end.Code == 0)
        return 0;
    if (end.How == TEditorEnd::Exited)
        std::fprintf(stderr, "formula-host: the editor ended with status %d\n", end.Code);
    else
        std::fprintf(stderr, "formula-host: the editor was killed by signal %d\n", end.Code);
    return kEditorFailed;
}

int Host(const THostOptions& options)
{
    // This has to precede Create: an interrupt taking its default action after it would end the
    // process without running the destructor of blocks. Once held, it stays pending until
    // RunEmbeddedEditor, which starts the editor and then stops it at once.
    HoldInterrupts();
    std::string text, error;
    if (!ReadHandOver(options.In, text, error))
        return Fail(options.In + ": " + error);
    const int32_t id = options.Id.value_or(static_cast<int32_t>(::getpid()));
    TCreatedHostBlocks blocks;
    if (!blocks.Create(id, error))
        return Fail("cannot create the blocks of link " + std::to_string(id) + ": " + error);
    // Text and flags go in before the editor starts, so it finds them in place when it opens the
    // link.
    WriteHostText(blocks.Block(THostBlock::Text), text);
    SetInformationFlags(blocks, options);
    const TEditorEnd end = RunEmbeddedEditor(options.Editor.empty() ? DefaultEditor() : options.Editor, id);
    if (end.How == TEditorEnd::NotStarted)
        return Fail("cannot start the editor " + end.Error);
    if (end.How == TEditorEnd::Interrupted) {
        std::fputs("formula-host: interrupted; the editor was stopped and the blocks removed\n", stderr);
        // The shell's convention for a signal: SIGINT gives 130, SIGTERM 143. The text block is
        // not read on this path, so nothing is written to the output.
        return 128 + end.Code;
    }
    // The block is read whatever the editor's status. After a crash or a non-zero exit its text is
    // still written out, and only ExitStatusOf turns the result into 1.
    const std::optional<std::string> takenBack = ReadHostText(blocks.Block(THostBlock::Text));
    if (!takenBack)
        return Fail("the host text block can no longer be read whole; nothing is taken back");
    if (!WriteTakenBack(options.Out, *takenBack, error))
        return Fail(options.Out.value_or("-") + ": " + error);
    return ExitStatusOf(end);
}

}  // namespace

int main(int argc, char** argv)
{
    const THostCommandLine line = ParseHostCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.Run) {
        // An empty Error selects the text, the stream and the exit status alike. The joined string
        // is a temporary that lives until fputs returns, so its c_str stays valid for the call.
        std::fputs(line.Error.empty() ? line.Output.c_str() : (line.Error + "\n").c_str(),
                   line.Error.empty() ? stdout : stderr);
        return line.Error.empty() ? 0 : kNotHandedOver;
    }
    return Host(*line.Run);
}
