#pragma once

#include "platform/color_value.h"

#include <QString>

// The sample's hint for a colour value: "$<hex> = <decimal>" (for example "$FF00 = 65280",
// a system colour as its 32-bit pattern), or "C<n> = <v>" for the defined-colour code
// v = -1 - n (for example "C0 = -1").
QString HexColorHint(ColorValue value);
QString DefinedColorHint(ColorValue value);

// Field n (from 1) of the hint between its '=' signs, without surrounding blanks; empty when
// the hint has fewer fields.
QString HintField(const QString& hint, int n);
