#include "formula/formula_file.h"
#include "formula/formula_signs.h"
#include "mathtree/tex_writer.h"
#include "platform/text_file.h"
#include "recognise/recogniser.h"
#include "tex/tex_layout.h"

#include <gtest/gtest.h>

namespace {

struct HandMade {
    const char* file;
    const char* tex;  // the TeX its items read back as
};

// The example formulas were placed by hand: each reads back with its structure, and that TeX
// lays out.
TEST(HandMade, TheExamplesReadBackWithTheirStructure)
{
    SignList signs;
    std::error_code error;
    ASSERT_TRUE(ReadSignLibraryFile(DATA_DIR "/LIB/Alap.Tlb", signs, error)) << error.message();
    const HandMade cases[] = {
        // The sum with its limits, the fraction; upright letters stay upright.
        {"summa.frm", R"(\sum_{\mathrm{i}=1}^{n}i^{2}=\frac{\mathrm{n}(\mathrm{n}+1)(2\mathrm{n}+1)}{6})"},
        // The root in the numerator, the library's sign as \pm, a hyphen as a minus.
        {"root.frm", R"(x=\frac{-\mathrm{b}\pm\sqrt{b^{2}-\:4\text{ac}}}{2\mathrm{a}})"},
        // The integral's limits beside it, the brackets grown about their bodies, the evaluation bar
        // with its limits after the equals sign.
        {"integral.frm",
         R"(\int_{0}^{1}\left\{\left[\left(x\:+\:\mathit{1}\right)^{2}-x^{2}\right]\right\}dx=\left.x^{2}+x\right|_{0}^{1}=2)"},
        // Three lines: Hungarian text, upright Greek letters spaced as placed, a formula.
        {"greek.frm",
         R"(\begin{array}{l}\text{Görög betűk:}\hspace{0.7500em}\mathrm{\alpha}\hspace{0.3125em})"
         R"(\mathrm{\beta}\hspace{0.3125em}\mathrm{\gamma}\hspace{0.3125em}\mathrm{\delta}\hspace{0.3125em})"
         R"(\mathrm{\pi}\\\text{Képlet: T }=\mathrm{\pi}r^{2}\\\textit{Árvíztűrő tükörfúrógép: ő ű}\end{array})"},
    };
    for (const HandMade& c : cases) {
        const std::optional<TextLines> lines = ReadTextLinesFile(std::string(DATA_DIR "/examples/") + c.file, error);
        ASSERT_TRUE(lines) << c.file << ": " << error.message();
        TmFormula formula;
        LoadFormulaText(formula, *lines, signs);
        const std::string tex = WriteTex(RecogniseFormula(formula));
        EXPECT_EQ(tex, c.tex) << c.file;
        const auto laid = LayoutTex(tex, {12, true, &signs, TexLook::Times});
        EXPECT_TRUE(std::holds_alternative<TFormulaFragment>(laid)) << c.file << ": " << tex;
    }
}

}  // namespace
