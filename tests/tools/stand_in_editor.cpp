// Stands in for the editor under formula-host. Started as "/P=n /SHA=id", it writes what it
// was handed to the report file that FORMULA_STAND_IN_REPORT names, then hands back the text
// with one line added, as an accepting editor would, and exits with FORMULA_STAND_IN_EXIT.
// With FORMULA_STAND_IN_WAIT set it hands nothing back and waits to be stopped.
#include "platform/host_blocks.h"
#include "platform/shared_block.h"
#include "platform/text_file.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string args = argc == 3 ? std::string(argv[1]) + " " + argv[2] : "unexpected arguments";
    const int32_t id = argc == 3 ? std::atoi(argv[2] + 5) : 0;
    TSharedBlock info = TSharedBlock::Open(HostBlockName(THostBlock::Info, id), HostBlockSize(THostBlock::Info));
    TSharedBlock text = TSharedBlock::Open(HostBlockName(THostBlock::Text, id), HostBlockSize(THostBlock::Text));
    const bool allFour =
        info.Present() && text.Present() &&
        TSharedBlock::Open(HostBlockName(THostBlock::Data, id), HostBlockSize(THostBlock::Data)).Present() &&
        TSharedBlock::Open(HostBlockName(THostBlock::Command, id), HostBlockSize(THostBlock::Command)).Present();
    const std::string handedOver = ReadHostText(text).value_or("");
    std::string report = "args=" + args + "\npid=" + std::to_string(::getpid()) +
                         "\nblocks=" + (allFour ? "all four" : "missing") + "\n";
    uint8_t colourOk = 0, internalTransfer = 0;
    if (info.Read(kColourOkOffset, {&colourOk, 1}) && info.Read(kInternalTransferOffset, {&internalTransfer, 1}))
        report += "info=" + std::to_string(colourOk) + "," + std::to_string(internalTransfer) + "\n";
    report += "text=" + handedOver;
    std::error_code error;
    WriteFileAtomically(Environment("FORMULA_STAND_IN_REPORT"), report, error);
    std::puts("stand-in editor: this output belongs on standard error");
    std::fflush(stdout);
    if (!Environment("FORMULA_STAND_IN_WAIT").empty()) {
        for (;;)
            ::pause();
    }
    WriteHostText(text, handedOver + "%EDITED\r\n");
    return std::atoi(Environment("FORMULA_STAND_IN_EXIT").c_str());
}
