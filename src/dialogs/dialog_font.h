#pragma once

#include <QFont>
#include <QString>

// The dialogs draw in Arial, asked for by pixel height (11 for the forms).
QFont ArialFont(int pixels);

// The font an item's font name stands for, as the drawing resolves it ("Symbol" is drawn in a
// font that has the characters of its encoding, TeX's byte fonts without other fonts' glyphs),
// at a pixel height.
QFont ItemNamedFont(const QString& name, int pixels, bool bold = false);
