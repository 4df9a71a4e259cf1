// Reads any items back as TeX: bytes that open as a formula text give its items (as an opened
// file does), any other bytes are laid out as TeX first, in both looks. What the recogniser
// writes must lay out again, or be refused with a message placed inside it.
#include "formula/formula_signs.h"
#include "fuzz_application.h"
#include "mathtree/tex_writer.h"
#include "recognise/recogniser.h"
#include "tex/tex_layout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

SignList& Library()
{
    static SignList signs;
    return signs;
}

// The TeX read back from the items lays out in the look, or fails with a message.
void CheckReadBack(std::span<const TFormulaItem* const> items, const std::vector<std::string>& fonts, TexLook look)
{
    const MathNode tree = RecogniseItems(items, fonts);
    const std::string tex = WriteTex(tree);
    const auto again = LayoutTex(tex, {12, true, &Library(), look});
    if (const auto* error = std::get_if<TexError>(&again))
        Check(!TexErrorMessage(*error).empty());
}

std::vector<const TFormulaItem*> ItemsOf(const std::vector<std::unique_ptr<TFormulaItem>>& owned)
{
    std::vector<const TFormulaItem*> items;
    for (const auto& item : owned)
        items.push_back(item.get());
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartApplicationWithLibrary(Library());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("%HEAD")) {
        TmFormula formula;
        SignList signs;
        LoadFormulaText(formula, TextLines::FromBytes(bytes), signs);
        std::vector<const TFormulaItem*> items;
        for (int i = 0; i < formula.ItemCount(); ++i)
            items.push_back(formula.GetItem(i));
        CheckReadBack(items, formula.Fonts(), TexLook::Times);
        return 0;
    }
    for (const TexLook look : {TexLook::Times, TexLook::ComputerModern}) {
        const auto laid = LayoutTex(bytes, {12, true, &Library(), look});
        if (const auto* fragment = std::get_if<TFormulaFragment>(&laid))
            CheckReadBack(ItemsOf(fragment->Items), fragment->Fonts, look);
    }
    return 0;
}
