#pragma once

#include "formula/formula_fragment.h"
#include "tex/tex_box.h"
#include "tex/tex_error.h"
#include "tex/tex_look.h"

#include <string_view>
#include <variant>

struct TexLayoutOptions {
    int PointSize = 12;
    bool Display = true;  // display style, else text style, unless the formula asks with $ or $$
    TexLook Look = TexLook::Times;
};

// Lays out TeX math as formula items, the fragment's top-left at (0, 0); or the error.
// The fragment holds no bounding frame. Measures fonts: needs a running QGuiApplication.
std::variant<TFormulaFragment, TexError> LayoutTex(std::string_view utf8, const TexLayoutOptions& options);

// The tree of boxes LayoutTex takes the items from, the formula's baseline at y 0: for tests
// that look at where the constructs put their parts (TexBoxText writes it out).
std::variant<TexBox, TexError> LayoutTexBoxes(std::string_view utf8, const TexLayoutOptions& options);
