#pragma once

#include "platform/color_value.h"

#include <QPoint>

#include <functional>
#include <optional>

// Reads the RGB colour of one screen pixel at a global position; none where the platform
// cannot read the screen (Wayland, the offscreen platform outside the program's own windows).
using TScreenPixelReader = std::function<std::optional<ColorValue>(QPoint global)>;

std::optional<ColorValue> ReadScreenPixel(QPoint global);

// Replaces the reader, as tests do; an empty one brings back the screen's.
void SetScreenPixelReader(TScreenPixelReader reader);
