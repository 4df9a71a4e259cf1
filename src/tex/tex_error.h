#pragma once

#include "tex/tex_tree.h"

#include <cstdint>
#include <string>

// Why a formula cannot be read. The parser keeps no user-visible text of its own: the kind,
// the construct it names and the position make the English message below, and a window can
// build its own language's message from the same three.
enum class TexErrorKind : uint8_t {
    UnknownCommand,  // \foo is not known
    NotDrawable,     // a character neither font nor code page 1250 has
    NoSign,          // \mapsto cannot be drawn: no sign for it (the fonts lack it, the library too)
    BadUtf8,
    MissingArgument,  // missing argument for \frac
    DoubleSuperscript,
    DoubleSubscript,
    ExtraLeft,
    ExtraRight,
    ExtraCloseBrace,
    MissingEnd,  // \begin{pmatrix} never ended
    ExtraEnd,
    MismatchedEnd,  // \end{bmatrix} after \begin{pmatrix}; construct is the \end
    UnknownEnvironment,
    BadDelimiter,       // after \left, \right or \big
    BadColumn,          // a column letter of array other than l, c, r
    ExtraColumn,        // more cells in a row than array declares
    Misplaced,          // & or \\ outside a matrix, $ inside, \limits after no operator ...
    AmbiguousFraction,  // two \over in one group
    MissingClose,       // a {, [, $ or \[ never closed; construct is the closing one
    TooDeep,
    TooManyAtoms,
    TooManyItems,  // an atom can make more than one item: \left(\right) makes two
    TooLong,       // more characters than kTexMaxLength
};

constexpr int kTexMaxNesting = 100;
constexpr int kTexMaxAtoms = 10000;
constexpr int kTexMaxItems = 10000;
// Characters of a formula's text; ten thousand atoms take far fewer, even spelt out with spaces.
constexpr int kTexMaxLength = 100000;

struct TexError {
    TexErrorKind kind = TexErrorKind::UnknownCommand;
    std::string construct;  // as typed, UTF-8
    SourcePosition where;
};

// "\mathbb cannot be drawn: no font for it"
std::string TexErrorDescription(const TexError& error);
// "1:14: \mathbb cannot be drawn: no font for it"
std::string TexErrorMessage(const TexError& error);
