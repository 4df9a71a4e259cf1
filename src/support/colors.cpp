#include "support/colors.h"

#include "platform/color_rgb.h"

// The platform resolves system colours the same way; with no defined-colour table there is
// nothing to look up first.
ColorValue ResolveColor(ColorValue value) { return ColorValueToRgb(value); }
