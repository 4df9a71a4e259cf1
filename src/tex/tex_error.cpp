/*
 * Turns a TexError into English text, first the reason alone and then the reason with its position
 * in front.
 */
#include "tex/tex_error.h"

std::string TexErrorDescription(const TexError& error)
{
    // What this holds depends on the kind: a command as typed, the bare environment name for
    // MissingEnd, or the closing sign itself for MissingClose. Kinds with a fixed text leave it
    // out.
    const std::string& c = error.construct;
    switch (error.kind) {
    case TexErrorKind::UnknownCommand: return c + " is not known";
    case TexErrorKind::NotDrawable: return c + " cannot be drawn: not in code page 1250";
    case TexErrorKind::NoSign: return c + " cannot be drawn: no sign for it";
    case TexErrorKind::BadUtf8: return "the text is not UTF-8";
    case TexErrorKind::MissingArgument: return "missing argument for " + c;
    case TexErrorKind::DoubleSuperscript: return "double superscript";
    case TexErrorKind::DoubleSubscript: return "double subscript";
    case TexErrorKind::ExtraLeft: return "extra \\left";
    case TexErrorKind::ExtraRight: return "extra \\right";
    case TexErrorKind::ExtraCloseBrace: return "extra }";
    case TexErrorKind::MissingEnd: return "missing \\end for " + c;
    case TexErrorKind::ExtraEnd: return "extra " + c;
    case TexErrorKind::MismatchedEnd: return c + " ends another environment";
    case TexErrorKind::UnknownEnvironment: return "environment " + c + " is not known";
    case TexErrorKind::BadDelimiter: return c + " is not a delimiter";
    case TexErrorKind::BadColumn: return c + " is not a column of array (l, c or r)";
    case TexErrorKind::ExtraColumn: return "more columns than the array declares";
    case TexErrorKind::Misplaced: return "misplaced " + c;
    case TexErrorKind::AmbiguousFraction: return "ambiguous " + c + ": put one of them in braces";
    case TexErrorKind::MissingClose: return "missing closing " + c;
    // The limits come from the constants in the header, so the message follows when one changes:
    // now "nested deeper than 100".
    case TexErrorKind::TooDeep: return "nested deeper than " + std::to_string(kTexMaxNesting);
    case TexErrorKind::TooManyAtoms: return "more than " + std::to_string(kTexMaxAtoms) + " atoms";
    case TexErrorKind::TooManyItems: return "more than " + std::to_string(kTexMaxItems) + " items";
    case TexErrorKind::TooLong: return "longer than " + std::to_string(kTexMaxLength) + " characters";
    }
    // The switch has no default, which lets a compiler warn of a kind without a text; such a value
    // would end here as an empty string.
    return {};
}

std::string TexErrorMessage(const TexError& error)
{
    return std::to_string(error.where.line) + ":" + std::to_string(error.where.column) + ": " +
           TexErrorDescription(error);
}
