#pragma once

#include "recognise/structure.h"

#include <optional>

// Elements whose text of the largest size sits on several baselines one under another, read as
// the rows and columns of a matrix; none when they hold one baseline.
std::optional<ReadRow> ReadTable(const std::vector<Element>& elements, int points);
