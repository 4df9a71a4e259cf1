#pragma once

#include <sys/resource.h>

// A file manager runs the thumbnail command on every formula file it shows, files nobody chose
// to open: whatever a file holds, the command stays under a ceiling of memory and time.
struct ResourceCeiling {
    rlim_t AddressSpaceBytes;
    rlim_t CpuSeconds;
};

// Well above what the largest thumbnail takes. AddressSanitizer reserves terabytes of address
// space for itself, so a sanitized build leaves the address space unbounded.
ResourceCeiling ThumbnailCeiling();

// Lowers this process's limits to the ceiling, hard limits included; a limit already lower
// stays as it is.
void ApplyResourceCeiling(const ResourceCeiling& ceiling);
