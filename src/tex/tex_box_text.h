#pragma once

#include "tex/tex_box.h"

#include <string>

// The box tree as text, a box a line, indented under the box it lies in: its kind, width x
// height + depth and where it sits in its box ("list 31x12+3", "frac 20x16+5 at 12,0"); an item
// as its kind and rectangle, a text item as its text ("hline 3,-4,17,-3", "\"x\" 12pt"). A box
// of one item writes the item on its own line after a colon.
std::string TexBoxText(const TexBox& box);
