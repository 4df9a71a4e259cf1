// Reads any bytes as MathML, as Paste as TeX reads the clipboard: the reader either gives TeX in
// UTF-8, which the TeX reader then takes or refuses, or says why it cannot.
#include "fuzz_checks.h"
#include "mathtree/mathml_reader.h"
#include "mathtree/utf8.h"
#include "tex/tex_parser.h"

#include <cstdint>
#include <string_view>

namespace {

bool IsUtf8(std::string_view text)
{
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        if (NextCharacter(text, pos) == 0xFFFD && text.substr(start, pos - start) != "\uFFFD")
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = ReadMathMlAsTex(text);
    if (const auto* error = std::get_if<MathMlReadError>(&result)) {
        Check(!error->Message.empty());
    } else {
        const std::string& tex = std::get<std::string>(result);
        Check(!tex.empty() && IsUtf8(tex));
        (void)ParseTex(tex);
    }
    return 0;
}
