#include "tex_layout_ink.h"

#include "tex/tex_commands.h"
#include "tex/tex_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Lays out tex: either it fails at a position inside the text, or every item is sound and as
// many y are drawn as asked: no construct lays out as nothing or loses what it encloses.
void ExpectLaidOutOrPlacedError(const std::string& tex, size_t drawnY)
{
    const auto result = LayoutTex(tex, {12, true});
    if (const auto* error = std::get_if<TexError>(&result)) {
        EXPECT_EQ(error->where.line, 1) << tex;
        EXPECT_LE(error->where.column, static_cast<int>(tex.size()) + 1) << tex << ": " << TexErrorMessage(*error);
        return;
    }
    size_t ys = 0;
    const TFormulaFragment& fragment = std::get<TFormulaFragment>(result);
    for (const auto& item : fragment.Items) {
        EXPECT_LE(item->Rect.Left, item->Rect.Right) << tex;
        EXPECT_LE(item->Rect.Top, item->Rect.Bottom) << tex;
        // cmsy10 holds \dagger at y
        if (item->Kind == fkText && fragment.Fonts.at(static_cast<size_t>(item->FontIndex)) != "cmsy10")
            ys += std::count(item->Text.begin(), item->Text.end(), 'y');
    }
    EXPECT_EQ(ys, drawnY) << tex;
}

// Every command the registry knows, and every environment, is read and laid out by its family,
// in display style and in a script. \label and the phantoms read an argument to draw nothing.
TEST(TexCommands, EveryRegisteredCommandLaysOutWhatItHoldsOrFailsWhereItStands)
{
    const std::vector<std::string> names = TexCommandTable().CommandNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::string command = "\\" + name + "{y}{y}";
        const size_t drawn = name == "label" || name.ends_with("phantom") ? 1 : 2;
        ExpectLaidOutOrPlacedError(command, drawn);
        ExpectLaidOutOrPlacedError("x^{" + command + "}", drawn);
    }
    for (const std::string& name : TexCommandTable().EnvironmentNames())
        ExpectLaidOutOrPlacedError("\\begin{" + name + "}{cc}y&y\\\\y\\end{" + name + "}", 3);
}

}  // namespace
