// Reads any bytes as a stored window placement: a failed read leaves the placement as it was,
// and a read placement written as text reads back the same.
#include "editor/window_placement.h"
#include "fuzz_checks.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TWindowPlacement untouched{7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    TWindowPlacement placement = untouched;
    if (!TextToPlacement(std::string_view(reinterpret_cast<const char*>(data), size), placement)) {
        Check(placement == untouched);
        return 0;
    }
    TWindowPlacement back = untouched;
    Check(TextToPlacement(PlacementToText(placement), back));
    Check(back == placement);
    return 0;
}
