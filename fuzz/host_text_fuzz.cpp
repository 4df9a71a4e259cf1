// Reads any bytes as a host text block, as the editor takes a formula over: up to the first zero
// and never past the block. The formula read from it goes back into a text block of its own:
// when it fits, that block reads back as the same text; when not, the block keeps what it held.
#include "fuzz_checks.h"
#include "formula/formula_signs.h"
#include "platform/host_blocks.h"

#include <cstdint>
#include <string>
#include <vector>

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

    std::vector<uint8_t> target(HostBlockSize(THostBlock::Text), 0xAA);
    const std::vector<uint8_t> before = target;
    if (PutHostText(target, handedBack))
        Check(HostTextOf(target) == handedBack);
    else
        Check(handedBack.size() >= target.size() && target == before);
    return 0;
}
