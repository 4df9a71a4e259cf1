// Reads any bytes as a recovery copy found at start. A copy that reads is written back as the
// editor writes one and must read back to the same head and formula text; its formula is
// loaded as the offer loads it. The bytes as a file name give an owner or none.
#include "editor/recovery_file.h"
#include "formula/formula_document.h"
#include "fuzz_checks.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    OwnerOfRecoveryFile(bytes);
    const std::optional<TRecoveryCopy> copy = ReadRecoveryCopy(bytes);
    if (!copy)
        return 0;
    const std::optional<TRecoveryCopy> again = ReadRecoveryCopy(RecoveryHeadText(copy->Head) + copy->Formula.Bytes());
    Check(again && again->Head == copy->Head && again->Formula.Bytes() == copy->Formula.Bytes());
    TmFormula formula;
    formula.LoadFromStrings(copy->Formula);
    return 0;
}
