#pragma once

#include "recognise/element.h"

#include <vector>

// Each replaces the elements a construct holds by one element of the construct read.

// Horizontal lines, the longest first, with what lies over and under them: a fraction, or an
// over- or underline with only one side.
void ClaimFractions(std::vector<Element>& elements);
// Root signs, the widest first: the radicand in the opening, the index left of the check.
void ClaimRoots(std::vector<Element>& elements);
// Operators taking limits, with the rows centred right over and under them.
void ClaimLimits(std::vector<Element>& elements);

// The math axis above the baseline at a font size, as the layout measures it.
int32_t AxisAt(int points);

// The union of the elements' ink.
TRect InkOf(const std::vector<Element>& elements);

// Glyphs of accents with the base right under them: the accent over it.
void ClaimAccents(std::vector<Element>& elements);
// Integral signs side by side as one multiple integral (\iint), a ring over one as \oint.
void JoinIntegrals(std::vector<Element>& elements);
// A bar with an arm at its foot or head: a floor or a ceiling bracket.
void JoinCorners(std::vector<Element>& elements);
// A slash over a relation: the relation negated (\not=).
void JoinNegations(std::vector<Element>& elements);
// A line with ticks at its ends towards a row and one in its middle away from it: a brace.
void JoinBraces(std::vector<Element>& elements);
// A line with an arrow head at one end: an arrow over a row, or one that labels stretch.
void JoinArrows(std::vector<Element>& elements);
// Two bars side by side, as tall, close: one double bar (\|).
void JoinDoubleBars(std::vector<Element>& elements);
