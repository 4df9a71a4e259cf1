#pragma once

#include "recognise/structure.h"

#include <optional>

// Elements whose text of the largest size sits on several baselines one under another, read as
// the rows and columns of a matrix; none when they hold one baseline.
std::optional<ReadRow> ReadTable(const std::vector<Element>& elements, int points);

// Columns of text standing on several baselines beside columns on one (a stack beside the rest of
// a row: {N \atop k} + x), each run of them as one element of the matrix it reads as.
void ClaimStacks(std::vector<Element>& elements, int points);
