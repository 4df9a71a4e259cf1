#pragma once

#include <array>
#include <string_view>
#include <utility>

// LaTeX's size switches, each with its size against \normalsize, which is the formula's own size.
inline constexpr std::array<std::pair<std::string_view, double>, 10> kSizeSwitches = {{
    {"tiny", 0.5},
    {"scriptsize", 0.7},
    {"footnotesize", 0.8},
    {"small", 0.9},
    {"normalsize", 1.0},
    {"large", 1.2},
    {"Large", 1.44},
    {"LARGE", 1.728},
    {"huge", 2.074},
    {"Huge", 2.488},
}};
