#pragma once

#include "recognise/structure.h"

// The elements left after the constructs, on one baseline from left to right: smaller ones
// raised or lowered against the one before are its scripts, drawn brackets enclose what lies
// between them.
ReadRow AssembleRow(std::vector<Element> elements);
