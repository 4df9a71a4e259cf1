// Reads any bytes as a sign library, writes the signs and reads that text back.
#include "platform/text_lines.h"
#include "sign_checks.h"
#include "signs/sign_library.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The sign as the library writer stores it.
TLibItem Bounded(const TLibItem& sign)
{
    TLibItem copy = sign;
    copy.SetItemWidth(false);
    copy.SetItemHeight(false);
    copy.SetBoundingRegions();
    return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TextLines lines = TextLines::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    SignList signs;
    ReadSignLibrary(lines, signs);

    const TextLines written = WriteSignLibrary(signs);
    SignList back;
    ReadSignLibrary(written, back);
    Check(back.size() == signs.size());
    for (size_t i = 0; i < signs.size(); ++i)
        CheckSameSign(back[i], Bounded(signs[i]));
    return 0;
}
