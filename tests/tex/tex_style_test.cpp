#include "tex/tex_style.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "D", "T'", "SS'": a style as TeX's tables write it, a prime for cramped.
std::string Name(TexStyle style)
{
    constexpr const char* kLevels[] = {"D", "T", "S", "SS"};
    return std::string(kLevels[static_cast<int>(style.Level())]) + (style.Cramped() ? "'" : "");
}

// The styles of the parts of a formula in each style, by TeX's rules: a superscript one size
// smaller (no smaller than scriptscript), a subscript and a denominator cramped.
TEST(TexStyle, ThePartsTakeTheStylesOfTeXsTable)
{
    struct Case {
        TexStyle style;
        const char* sup;
        const char* sub;
        const char* num;
        const char* den;
    };
    using enum MathStyle;
    for (const Case& c :
         {Case{TexStyle(Display), "S", "S'", "T", "T'"}, Case{TexStyle(Display, true), "S'", "S'", "T'", "T'"},
          Case{TexStyle(Text), "S", "S'", "S", "S'"}, Case{TexStyle(Text, true), "S'", "S'", "S'", "S'"},
          Case{TexStyle(Script), "SS", "SS'", "SS", "SS'"}, Case{TexStyle(ScriptScript), "SS", "SS'", "SS", "SS'"},
          Case{TexStyle(ScriptScript, true), "SS'", "SS'", "SS'", "SS'"}}) {
        EXPECT_EQ(Name(c.style.Sup()), c.sup) << Name(c.style);
        EXPECT_EQ(Name(c.style.Sub()), c.sub) << Name(c.style);
        EXPECT_EQ(Name(c.style.FracNum()), c.num) << Name(c.style);
        EXPECT_EQ(Name(c.style.FracDen()), c.den) << Name(c.style);
    }
    EXPECT_EQ(Name(TexStyle(Display).Text()), "T");
    EXPECT_EQ(Name(TexStyle(Script, true).Text()), "S'");
    EXPECT_EQ(TexStyle(Text).SizeMultiplier(), 1.0);
    EXPECT_EQ(TexStyle(Script, true).SizeMultiplier(), 0.7);
    EXPECT_EQ(TexStyle(ScriptScript).SizeMultiplier(), 0.5);
}

}  // namespace
