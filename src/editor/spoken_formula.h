#pragma once

#include <QString>

class TmFormula;

// The formula as a screen reader hears it on the sheet, in the language of the texts: read aloud
// whole, or with items selected, their part first and then the whole (once, when all of it is
// selected); "Üres" when the sheet holds nothing but a frame.
QString SpokenFormula(const TmFormula& formula);
