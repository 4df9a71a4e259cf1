/*
 * Caps the calling process's own address space and CPU time through setrlimit: one function
 * supplies the figures for thumbnails, the other applies a given pair.
 */
#include "tools/formulatool/resource_ceiling.h"

#include <algorithm>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// A thumbnail of a 4096-pixel frame with thousands of items peaks near 350 MB and 1 s.
constexpr rlim_t kThumbnailAddressSpace = rlim_t{1} << 30;
constexpr rlim_t kThumbnailCpuSeconds = 30;

void Lower(int resource, rlim_t ceiling)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0)
        return;
    // setrlimit rejects a soft limit above the hard one, so the soft limit is clamped to the
    // lowered hard limit: soft 60 and hard 100 under a ceiling of 30 both become 30.
    limit.rlim_max = std::min(limit.rlim_max, ceiling);
    limit.rlim_cur = std::min(limit.rlim_cur, limit.rlim_max);
    ::setrlimit(resource, &limit);
}

}  // namespace

ResourceCeiling ThumbnailCeiling()
{
    return {kAddressSanitizer ? RLIM_INFINITY : kThumbnailAddressSpace, kThumbnailCpuSeconds};
}

void ApplyResourceCeiling(const ResourceCeiling& ceiling)
{
    Lower(RLIMIT_AS, ceiling.AddressSpaceBytes);
    Lower(RLIMIT_CPU, ceiling.CpuSeconds);
}
