// Reads any bytes as a host text block, as the editor takes a formula over: up to the first zero
// and never past the block. The formula read from it goes back into a text block of its own:
// when it fits, that block reads back as the same text; when not, the block keeps what it held.
#include "formula/formula_signs.h"
#include "fuzz_checks.h"
#include "platform/host_blocks.h"

#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A text block of the host's size in an object of this process's own, its name removed at once
// as a host may do: the block is reached through its descriptor alone.
TSharedBlock& TextBlock()
{
    static TSharedBlock block = [] {
        const std::string name = "formula_fuzz_host_text_" + std::to_string(::getpid());
        std::string error;
        TSharedBlock created = TSharedBlock::Create(name, HostBlockSize(THostBlock::Text), error);
        TSharedBlock::Remove(name);
        Check(created.Present());
        return created;
    }();
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // a block of exactly the input's size, so that reading past its end is caught
    const std::vector<uint8_t> block(data, data + size);
    const std::string_view text = HostTextOf(block);
    Check(text.find('\0') == std::string_view::npos && (text.size() == size || block[text.size()] == 0));

    TmFormula formula;
    SignList signs;
    const TextLines lines = TextLines::FromBytes(std::string(text));
    if (lines.size() >= 2)
        LoadFormulaText(formula, lines, signs);
    const TextLines written = FormulaTextWithSigns(formula, signs);
    const std::string& handedBack = written.Bytes();

    TSharedBlock& target = TextBlock();
    const std::vector<uint8_t> before(target.Size(), 0xAA);
    Check(target.Write(0, before));
    if (WriteHostText(target, handedBack)) {
        Check(ReadHostText(target) == handedBack);
    } else {
        std::vector<uint8_t> after(target.Size());
        Check(handedBack.size() >= target.Size() && target.Read(0, after) && after == before);
    }
    return 0;
}
