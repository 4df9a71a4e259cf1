#pragma once

#include "tex/tex_tree.h"

// A math style as TeX's layout carries it: display, text, script or scriptscript, cramped or not
// (a cramped style raises superscripts less: under a bar, in a denominator, in a subscript), the
// size a switch as \large chose against the formula's, and the styles its parts take.
class TexStyle {
public:
    constexpr explicit TexStyle(MathStyle level = MathStyle::Display, bool cramped = false, double size = 1.0)
        : level_(level), cramped_(cramped), size_(size)
    {
    }

    constexpr MathStyle Level() const { return level_; }
    constexpr bool Cramped() const { return cramped_; }
    constexpr bool IsDisplay() const { return level_ == MathStyle::Display; }
    constexpr bool IsScript() const { return level_ == MathStyle::Script || level_ == MathStyle::ScriptScript; }
    // The font size against the formula's: scripts are smaller, scripts of scripts smaller still.
    constexpr double SizeMultiplier() const
    {
        return size_ * (level_ == MathStyle::Script ? 0.7 : (level_ == MathStyle::ScriptScript ? 0.5 : 1.0));
    }

    constexpr TexStyle Sup() const { return WithLevel(IsScript() ? MathStyle::ScriptScript : MathStyle::Script); }
    constexpr TexStyle Sub() const { return Sup().Cramp(); }
    constexpr TexStyle FracNum() const { return IsDisplay() ? WithLevel(MathStyle::Text) : Sup(); }
    constexpr TexStyle FracDen() const { return FracNum().Cramp(); }
    constexpr TexStyle Cramp() const { return TexStyle(level_, true, size_); }
    // Display style becomes text style; the others stay.
    constexpr TexStyle Text() const { return IsDisplay() ? WithLevel(MathStyle::Text) : *this; }
    // Another level, crampedness and size kept: \displaystyle inside a \large group.
    constexpr TexStyle WithLevel(MathStyle level) const { return TexStyle(level, cramped_, size_); }
    // The size against the formula's, as \small or \Large set it whatever the size was.
    constexpr TexStyle WithSize(double size) const { return TexStyle(level_, cramped_, size); }

    constexpr bool operator==(const TexStyle&) const = default;

private:
    MathStyle level_;
    bool cramped_;
    double size_;
};
