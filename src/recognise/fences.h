#pragma once

#include "recognise/element.h"

#include <vector>

// Drawn brackets and bars, paired outermost first, each pair with what lies between them as one
// element; an opening without a closing (cases) takes what follows it, a closing without an
// opening what precedes it. A matrix between a pair becomes the environment that draws them.
void ClaimFences(std::vector<Element>& elements);
