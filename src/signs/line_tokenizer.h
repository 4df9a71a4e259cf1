#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Splits one line into separator-ended tokens, as the sign texts are written.
class TpLoader {
public:
    // A null separator stands for '^'.
    explicit TpLoader(char separator = '\0');

    void SetText(std::string_view line);
    // The characters up to the next separator or the line's end, with one '#' or '\''
    // removed from the start and then one from the end; empty once the line is used up.
    std::string_view NextToken();
    // The next token as integer text; 0 when it is none.
    int32_t NextInt();

    char Separator() const { return separator_; }

private:
    char separator_;
    std::string_view line_;
    size_t pos_ = 0;
};
