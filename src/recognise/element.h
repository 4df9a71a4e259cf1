#pragma once

#include "formula/formula_item.h"
#include "mathtree/math_tree.h"
#include "tex/tex_look.h"

#include <span>
#include <string>
#include <vector>

// One thing the recogniser places: a glyph or word cut out of a text item, a drawn sign, or a
// construct already read, with where its ink lies and the baseline it sits on.
struct Element {
    MathNode Node;
    TFormulaKind Kind = fkText;  // the item's kind; fkSelect for a construct already read
    TRect Ink;
    TRect Box;  // the item's own box
    // Where the layout's box of a text begins and ends: from the first glyph's pen position (less
    // any ink left of it) to the last one's advance (or ink, when it reaches further).
    int32_t LayoutLeft = 0;
    int32_t LayoutRight = 0;
    int32_t Baseline = 0;
    int Points = 0;                    // the font size of a text or Greek item; 0 for a sign
    bool OnAxis = false;               // a sign centred on the math axis, whose baseline follows its row
    bool Limits = false;               // an operator that takes limits above and below
    int InnerPoints = 0;               // a fraction's: the size of its numerator
    std::string Delimiter;             // a grown floor or ceiling, paired as a bracket: \lfloor ...
    std::string LineMark;              // a line drawn with ticks or an arrow head: \underbrace, \overrightarrow ...
    std::vector<std::string> Accents;  // what the glyph draws over a base: \hat, \widehat ...
};

// The elements of the items: text items cut into glyphs and words by what the TeX layout draws
// with them (look tells which fonts it uses), signs as they are; frames left out.
std::vector<Element> ElementsOf(std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts,
                                TexLook look);

// The look whose fonts the items use: Computer Modern when any names one of TeX's fonts.
TexLook LookOf(std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts);
