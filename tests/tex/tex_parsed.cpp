/*
 * Runs the parser on a formula and flattens its result, tree or error, into one string for tests
 * to compare.
 */
#include "tex_parsed.h"

#include "tex/tex_parser.h"
#include "tex/tex_tree_text.h"

std::string ParsedTree(std::string_view tex)
{
    const auto result = ParseTex(tex);
    if (const auto* error = std::get_if<TexError>(&result))
        return "error: " + TexErrorMessage(*error);
    // std::get throws when the result holds an error, so the error branch must return first.
    return TreeText(std::get<TexFormula>(result).list);
}

std::string ParseMessage(std::string_view tex)
{
    const auto result = ParseTex(tex);
    const auto* error = std::get_if<TexError>(&result);
    return error ? TexErrorMessage(*error) : std::string();
}
