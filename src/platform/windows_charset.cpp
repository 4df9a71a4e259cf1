#include "platform/windows_charset.h"

#include <array>
#include <utility>

namespace {

// Font character set and its code page, as Windows pairs them.
constexpr std::array<std::pair<int, int>, 15> kCodePages = {{
    {0, 1252},    // Western
    {128, 932},   // Japanese, Shift JIS
    {129, 949},   // Korean, Unified Hangul
    {130, 1361},  // Korean, Johab
    {134, 936},   // Simplified Chinese, GBK
    {136, 950},   // Traditional Chinese, Big5
    {161, 1253},  // Greek
    {162, 1254},  // Turkish
    {163, 1258},  // Vietnamese
    {177, 1255},  // Hebrew
    {178, 1256},  // Arabic
    {186, 1257},  // Baltic
    {204, 1251},  // Cyrillic
    {222, 874},   // Thai
    {238, 1250},  // Central European
}};

}  // namespace

std::optional<int> CodePageOfCharset(int charset)
{
    for (const auto& [set, codePage] : kCodePages) {
        if (set == charset)
            return codePage;
    }
    return std::nullopt;
}
