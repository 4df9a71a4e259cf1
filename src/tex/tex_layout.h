#pragma once

#include "formula/formula_fragment.h"
#include "signs/sign_library.h"
#include "tex/tex_error.h"

#include <string_view>
#include <variant>

struct TexLayoutOptions {
    int PointSize = 12;
    bool Display = true;  // display style, else text style, unless the formula asks with $ or $$
    // The signs that stand in for characters the fonts lack; none when null.
    const SignList* Signs = nullptr;
};

// Lays out TeX math as formula items, the fragment's top-left at (0, 0); or the error.
// The fragment holds no bounding frame. Measures fonts: needs a running QGuiApplication.
std::variant<TFormulaFragment, TexError> LayoutTex(std::string_view utf8, const TexLayoutOptions& options);
