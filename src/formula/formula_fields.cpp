/*
 * Cuts a line into its fields from left to right, the caller's pos carrying the place from one
 * call to the next.
 */
#include "formula/formula_fields.h"

#include "support/integer_text.h"

#include <algorithm>

std::string_view ReadStrField(std::string_view line, size_t& pos)
{
    if (pos >= line.size()) {
        // The same place that a last field without "_" leaves: in "12_7" pos goes 0, 3, 5, and
        // further reads give empty fields.
        pos = line.size() + 1;
        return {};
    }
    const size_t end = std::min(line.find('_', pos), line.size());
    const std::string_view field = line.substr(pos, end - pos);
    pos = end + 1;
    return field;
}

int32_t ReadIntField(std::string_view line, size_t& pos)
{
    return ParseIntegerText(ReadStrField(line, pos)).value_or(0);
}

std::optional<bool> ReadFlagField(std::string_view line, size_t& pos)
{
    const std::string_view field = ReadStrField(line, pos);
    if (field.empty())
        return std::nullopt;
    return field.front() == 'T';
}
