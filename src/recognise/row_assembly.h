#pragma once

#include "recognise/structure.h"

// The elements left after the constructs, on one baseline from left to right: smaller ones
// raised or lowered against the one before are its scripts. Text of the largest size on several
// baselines one under another is a matrix, unless tables is false.
ReadRow AssembleRow(std::vector<Element> elements, bool tables = true);
