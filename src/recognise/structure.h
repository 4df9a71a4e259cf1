#pragma once

#include "recognise/element.h"

#include <vector>

// A row read from elements: its tree, and the baseline and font size it sits at.
struct ReadRow {
    MathNode Node;
    int32_t Baseline = 0;
    int Points = 0;
    int TextPoints = 0;  // of its own text, constructs left out; 0 when it has none
};

// Reads elements as TeX would have set them: fraction bars by dominance (the longest first, with
// what lies over and under it), roots with their radicands and indices, operators with their
// limits, then the rest on a baseline with scripts and brackets.
ReadRow ReadStructure(std::vector<Element> elements);
