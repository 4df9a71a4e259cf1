// Reads any bytes as a sign block, writes it, reads the text back and works the sign over.
#include "platform/text_lines.h"
#include "sign_checks.h"
#include "signs/lib_item.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

TLibItem ReadBlock(const TextLines& lines)
{
    TLibItem sign;
    size_t index = 0;
    // FromStringList moves index past the lines it takes. It may stop early, but must not go
    // beyond the end.
    sign.FromStringList(lines, index);
    Check(index <= lines.size());
    return sign;
}

// A written sign reads back unchanged.
void CheckRoundTrip(const TLibItem& sign)
{
    TextLines written;
    sign.ToStringList(written);
    CheckSameSign(ReadBlock(written), sign);
}

void CheckHit(TLibItem& sign, TPoint p, int32_t tolerance)
{
    // A miss is -1. A hit also changes the sign: ActReg must then equal the region found and hold
    // one SelPoints entry for each of its points.
    const int hit = sign.GetRegion(p, tolerance);
    Check(hit >= -1 && hit < sign.GetCount());
    if (hit < 0)
        return;
    const TLibRegion& region = sign.Regions[static_cast<size_t>(hit)];
    Check(SameRegion(sign.ActReg, region));
    Check(sign.ActReg.SelPoints.size() == region.Points.size());
}

// Probes at and around the first points of every region.
void ProbeHits(TLibItem& sign, int32_t tolerance)
{
    constexpr size_t kPointsPerRegion = 4;
    for (const TLibRegion& region : sign.Regions) {
        for (size_t k = 0; k < region.Points.size() && k < kPointsPerRegion; ++k) {
            const LibPoint& pt = region.Points[k];
            CheckHit(sign, {pt.X, pt.Y}, tolerance);
            // The second probe lies away from the point: (10, 20) gives (6, 9). Halving first
            // keeps the sum in range for extreme coordinates.
            CheckHit(sign, {pt.X / 2 + 1, pt.Y / 2 - 1}, tolerance);
        }
    }
}

void Step(TLibItem& sign)
{
    // Three steps forward can exceed the number of regions, and Next must still succeed and leave
    // ActReg on one of them. With no regions, only the result of the step is checked.
    for (int i = 0; i < 3; ++i) {
        Check(sign.Next());
        Check(sign.Regions.empty() || sign.IndexOf(sign.ActReg) >= 0);
    }
    Check(sign.Prev());
    Check(sign.Regions.empty() || sign.IndexOf(sign.ActReg) >= 0);
}

void Reshape(TLibItem& sign)
{
    const bool empty = sign.Regions.empty();
    for (bool extent : {true, false}) {
        const int32_t width = sign.SetItemWidth(extent);
        const int32_t height = sign.SetItemHeight(extent);
        // An empty sign answers -1 for both sizes; any other must never answer 0, whichever way
        // the flag is set.
        Check(empty ? (width == -1 && height == -1) : (width != 0 && height != 0));
    }
    sign.SetBoundingRegions();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TextLines lines = TextLines::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    TLibItem sign = ReadBlock(lines);
    CheckRoundTrip(sign);

    // The first byte also picks a tolerance from 0 to 15, so 42 gives 10. Empty input has no byte
    // to read and takes 3.
    const int32_t tolerance = size > 0 ? data[0] % 16 : 3;
    ProbeHits(sign, tolerance);
    Step(sign);
    Reshape(sign);
    // Reshape may have changed the sign, so hits and the round trip are checked again on the
    // result.
    ProbeHits(sign, tolerance);
    CheckRoundTrip(sign);
    return 0;
}
