/*
 * Runs TexReader over the text and returns its TexFailure as an error value.
 */
#include "tex/tex_parser.h"

#include "tex/tex_failure.h"
#include "tex/tex_reader.h"

std::variant<TexFormula, TexError> ParseTex(std::string_view utf8)
{
    try {
        return TexReader(utf8).ReadFormula();
    } catch (TexFailure& failure) {
        return std::move(failure.error);
    }
}
