#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How a window was shown, numbered as a Windows WINDOWPLACEMENT numbers it, whose ten integers the
// settings keep: placements written by the Windows program read the same.
inline constexpr int32_t kShowNormal = 1;
inline constexpr int32_t kShowMinimized = 2;
inline constexpr int32_t kShowMaximized = 3;

// A top-level window's placement, kept in the settings as ten integers in this order.
struct TWindowPlacement {
    int32_t Flags = 0;
    int32_t ShowCmd = 0;  // kShowNormal, kShowMinimized or kShowMaximized
    int32_t MinX = 0;     // minimised position
    int32_t MinY = 0;
    int32_t MaxX = 0;  // maximised position
    int32_t MaxY = 0;
    int32_t Left = 0;  // normal (restored) rectangle, in screen pixels
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    friend bool operator==(const TWindowPlacement&, const TWindowPlacement&) = default;
};

// Shown normally, no minimised or maximised position, restored to (102, 124)-(454, 457).
inline constexpr std::string_view kDefaultPlacementText = "0,1,-1,-1,-1,-1,102,124,454,457";

// The ten values in decimal, separated by commas, without blanks.
std::string PlacementToText(const TWindowPlacement& placement);

// Reads ten comma-separated integers; each must convert whole, and after every comma only
// the next 255 characters are read on. On any error returns false and leaves placement as it was.
bool TextToPlacement(std::string_view text, TWindowPlacement& placement);
