#pragma once

#include "platform/color_value.h"

// The RGB colour (0x00BBGGRR) to draw for a colour value: an RGB value as it is; any negative
// value as the system colour numbered by its low byte, from the current palette, and black
// when no system colour has that number. Defined-colour codes have no table here, so they too
// resolve through their low byte.
ColorValue ResolveColor(ColorValue value);
