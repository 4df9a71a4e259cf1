#pragma once

#include "fuzz_checks.h"
#include "signs/lib_item.h"

// A sign read back from its written text equals the one written, name included.
inline void CheckSameSign(const TLibItem& back, const TLibItem& sign)
{
    Check(back.Name == sign.Name);
    Check(back.Width == sign.Width && back.Height == sign.Height);
    Check(back.GetCount() == sign.GetCount());
    for (size_t i = 0; i < sign.Regions.size(); ++i)
        Check(SameRegion(back.Regions[i], sign.Regions[i]));
}
