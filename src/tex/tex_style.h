#pragma once

#include "tex/tex_tree.h"

// A math style as TeX's layout carries it: display, text, script or scriptscript, cramped or not
// (a cramped style raises superscripts less: under a bar, in a denominator, in a subscript), and
// the styles its parts take.
class TexStyle {
public:
    constexpr explicit TexStyle(MathStyle level = MathStyle::Display, bool cramped = false)
        : level_(level), cramped_(cramped)
    {
    }

    constexpr MathStyle Level() const { return level_; }
    constexpr bool Cramped() const { return cramped_; }
    constexpr bool IsDisplay() const { return level_ == MathStyle::Display; }
    constexpr bool IsScript() const { return level_ == MathStyle::Script || level_ == MathStyle::ScriptScript; }
    // The font size against the formula's: scripts are smaller, scripts of scripts smaller still.
    constexpr double SizeMultiplier() const
    {
        return level_ == MathStyle::Script ? 0.7 : (level_ == MathStyle::ScriptScript ? 0.5 : 1.0);
    }

    constexpr TexStyle Sup() const { return TexStyle(IsScript() ? MathStyle::ScriptScript : MathStyle::Script, cramped_); }
    constexpr TexStyle Sub() const { return Sup().Cramp(); }
    constexpr TexStyle FracNum() const { return IsDisplay() ? TexStyle(MathStyle::Text, cramped_) : Sup(); }
    constexpr TexStyle FracDen() const { return FracNum().Cramp(); }
    constexpr TexStyle Cramp() const { return TexStyle(level_, true); }
    // Display style becomes text style; the others stay.
    constexpr TexStyle Text() const { return IsDisplay() ? TexStyle(MathStyle::Text, cramped_) : *this; }

    constexpr bool operator==(const TexStyle&) const = default;

private:
    MathStyle level_;
    bool cramped_;
};
