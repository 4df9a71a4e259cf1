#pragma once

// Whether the recogniser and the writers and reader of the formula's other forms have landed:
// a test of their use waits for them.
#include "mathtree/mathml_reader.h"
#include "mathtree/mathml_writer.h"
#include "mathtree/tex_writer.h"
#include "recognise/recogniser.h"
#include "tex/tex_layout.h"

inline bool TexReadsBack()
{
    auto laid = LayoutTex("x", {});
    const auto& fragment = std::get<TFormulaFragment>(laid);
    std::vector<const TFormulaItem*> items;
    for (const auto& item : fragment.Items)
        items.push_back(item.get());
    return WriteTex(RecogniseItems(items, fragment.Fonts)) == "x";
}

inline bool MathMlIsWritten()
{
    MathNode x;
    x.Kind = MathNodeKind::Identifier;
    x.Text = "x";
    return !WriteMathMl(x).empty();
}

inline bool MathMlIsRead() { return std::holds_alternative<std::string>(ReadMathMlAsTex("<math><mi>x</mi></math>")); }
