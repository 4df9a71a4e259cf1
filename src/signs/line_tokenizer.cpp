/*
 * Walks one line from separator to separator, keeping only a view of it, so the text given to
 * SetText must outlive the reading of its tokens.
 */
#include "signs/line_tokenizer.h"

#include "support/integer_text.h"

namespace {

bool IsQuote(char c) { return c == '#' || c == '\''; }

}  // namespace

TpLoader::TpLoader(char separator) : separator_(separator == '\0' ? '^' : separator) {}

void TpLoader::SetText(std::string_view line)
{
    line_ = line;
    pos_ = 0;
}

std::string_view TpLoader::NextToken()
{
    if (pos_ >= line_.size())
        return {};
    const size_t sep = line_.find(separator_, pos_);
    const size_t end = sep == std::string_view::npos ? line_.size() : sep;
    std::string_view token = line_.substr(pos_, end - pos_);
    // Goes one past the line's size after an unterminated last token, which the check at the top
    // allows for.
    pos_ = end + 1;
    if (!token.empty() && IsQuote(token.front()))
        token.remove_prefix(1);
    // Checked anew, as a lone quote mark is already gone by now.
    if (!token.empty() && IsQuote(token.back()))
        token.remove_suffix(1);
    return token;
}

int32_t TpLoader::NextInt() { return ParseIntegerText(NextToken()).value_or(0); }
