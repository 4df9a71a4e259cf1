// Lays out any bytes as TeX math, as the TeX dialog and formulatool tex do with what is typed:
// either an error placed inside the text, or no more items than the limit, each in a sane box and
// all of them together with their top-left corner at (0, 0).
#include "fuzz_application.h"
#include "tex/tex_layout.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The library formulatool tex is given, so that characters the fonts lack come as signs.
SignList& Library()
{
    static SignList signs;
    return signs;
}

// An error's line lies in the text and its column at most one past the line's end.
bool PlacedInside(const SourcePosition& where, std::string_view text)
{
    if (where.line < 1 || where.column < 1)
        return false;
    size_t start = 0;
    for (int line = 1; line < where.line; ++line) {
        start = text.find('\n', start);
        if (start == std::string_view::npos)
            return false;
        ++start;
    }
    const size_t end = std::min(text.find('\n', start), text.size());
    return static_cast<size_t>(where.column) <= end - start + 1;
}

void CheckFragment(const TFormulaFragment& fragment)
{
    Check(fragment.Items.size() <= static_cast<size_t>(kTexMaxItems));
    int32_t left = INT32_MAX;
    int32_t top = INT32_MAX;
    for (const auto& item : fragment.Items) {
        const TRect& rect = item->Rect;
        Check(rect.Right >= rect.Left && rect.Bottom >= rect.Top);
        Check(item->FontIndex >= 0 && static_cast<size_t>(item->FontIndex) < fragment.Fonts.size());
        Check((item->Kind == fkUser) == (item->Sign != nullptr));
        left = std::min(left, rect.Left);
        top = std::min(top, rect.Top);
    }
    Check(fragment.Items.empty() || (left == 0 && top == 0));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartApplicationWithLibrary(Library());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Every formula in both looks: they draw characters through different fonts.
    for (const TexLook look : {TexLook::Times, TexLook::ComputerModern}) {
        const auto result = LayoutTex(text, {12, true, &Library(), look});
        if (const auto* error = std::get_if<TexError>(&result))
            Check(PlacedInside(error->where, text) && !TexErrorMessage(*error).empty());
        else
            CheckFragment(std::get<TFormulaFragment>(result));
    }
    return 0;
}
