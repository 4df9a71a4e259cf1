#pragma once

#include <QString>

#include <string_view>

// The file dialogs' patterns of the formats, from the formats' own descriptions; the texts
// beside them are the dialogs' own.

// "*.png" for ".png".
QString PatternOf(std::string_view extension);
// The patterns of the picture formats that carry a formula, in their order: "*.png *.svg *.pdf".
QString PicturesWithFormulaPattern();
QString FormulaFilePattern();
// The formula files' extension without its dot, added to a name typed without one.
QString FormulaFileSuffix();
