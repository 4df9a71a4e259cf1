#pragma once

#include "platform/color_value.h"

// The RGB colour (0x00BBGGRR) a colour value draws in: values of 0 and above as they are,
// a system colour (number in the low byte) from the current palette, an unknown one black.
ColorValue ColorValueToRgb(ColorValue value);
