#pragma once

#include "platform/color_value.h"
#include "platform/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// A formula's structure as it reads back from its items: TeX's atoms in rows, with the
// constructs around them. The TeX, MathML and spoken forms are all written from this one tree.

// The classes TeX spaces atoms by.
enum class MathClass : uint8_t { Ord, Op, Bin, Rel, Open, Close, Punct, Inner };

// The alphabet a letter is drawn in; Normal is TeX's default (italic letters, upright digits).
enum class MathVariant : uint8_t {
    Normal,
    Upright,
    Italic,
    Bold,
    BoldItalic,
    Calligraphic,
    Script,
    Fraktur,
    DoubleStruck,
    SansSerif,
    Monospace,
};

enum class MathNodeKind : uint8_t {
    Row,         // children side by side on one baseline
    Identifier,  // a letter, a Greek letter or a function name ("sin")
    Number,      // digits, with a decimal point when it has one
    Operator,    // + = ( ∑ ∫ ±: anything of another class than Ord that is no construct
    Text,        // an upright run of words
    Space,       // an explicit space, Em wide (negative for a back space)
    Scripts,     // children: base, subscript, superscript (an empty Row for an absent script)
    Fraction,    // children: numerator, denominator
    Root,        // children: radicand, index (an empty Row for a square root)
    Fenced,      // children: the body; Open and Close the delimiters
    Table,       // Cells: rows of cells; Environment names the arrangement
    Accent,      // children: the base; Tex the accent, over or under ("\\hat", "\\underbrace")
    Enclose,     // children: the body, in a frame
    Lines,       // children: the lines of a formula of several, each a Row
    Unknown,     // an item that has no TeX form, Where it stands
};

struct MathNode {
    MathNodeKind Kind = MathNodeKind::Row;
    std::string Text;  // UTF-8, as shown: "x", "α", "sin", "+", "2.5"
    std::string Tex;   // the TeX spelling where it is not the text itself: "\\alpha", "\\sin", "\\pm"
    MathClass Class = MathClass::Ord;
    MathVariant Variant = MathVariant::Normal;
    ColorValue Color = kColorBlack;
    double Em = 0;            // Space
    bool Limits = false;      // Scripts: above and below the base rather than beside it
    bool Bar = true;          // Fraction: false for \binom and \atop
    std::string Open, Close;  // Fenced: TeX spellings ("(", "\\langle", "." for none)
    std::string Environment;  // Table: "matrix", "pmatrix", "cases", "array", "aligned"
    std::string ColumnAlign;  // Table: one of 'l' 'c' 'r' a column
    std::string Size;         // Row: the size switch its group is set in ("\\tiny"), empty for the size around it
    std::vector<MathNode> Children;
    std::vector<std::vector<MathNode>> Cells;  // Table: each cell a Row
    std::vector<int> ColumnRules;              // Table: how many vertical rules at each column boundary, left to right
    std::vector<std::string> RowRules;         // Table: the rules at each row boundary, top to bottom ("\\hline")
    TRect Where;                               // Unknown: the item's box on the sheet
    int Item = -1;                             // read from this item (its place among those read), -1 when none drew it

    bool operator==(const MathNode&) const = default;
};

// The boxes of the items in the tree that have no TeX form, in reading order.
std::vector<TRect> UnknownItems(const MathNode& root);
