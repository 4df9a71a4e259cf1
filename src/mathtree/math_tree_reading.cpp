/*
 * Answers what a node's kind alone does not tell: the text a token shows, whether it names a
 * function, and which operation stands unwritten between two neighbours. Function and large
 * operator tests look through scripts to the base. WithNumbersJoined builds a new tree and leaves
 * its input as it was.
 */
#include "mathtree/math_tree_reading.h"

#include "mathtree/math_symbols.h"
#include "mathtree/utf8.h"

namespace {

// Looks through one level only: a base that is itself a Scripts node is returned as it is.
const MathNode& BaseOf(const MathNode& node) { return node.Kind == MathNodeKind::Scripts ? ChildOf(node, 0) : node; }

// An atom a product can start or end with.
bool IsFactor(const MathNode& node)
{
    switch (node.Kind) {
    case MathNodeKind::Identifier:
    case MathNodeKind::Number:
    case MathNodeKind::Root:
    case MathNodeKind::Fenced:
    case MathNodeKind::Fraction:
    case MathNodeKind::Accent: return true;
    case MathNodeKind::Scripts: return IsFactor(ChildOf(node, 0)) && !IsLargeOperator(node);
    default: return false;
    }
}

// An atom that can follow a function name as its argument.
bool IsArgument(const MathNode& node)
{
    // "sin (" and "log sin" have an argument, "sin +" has none.
    if (node.Kind == MathNodeKind::Operator)
        return node.Class == MathClass::Open || node.Class == MathClass::Op;
    return node.Kind != MathNodeKind::Space && node.Kind != MathNodeKind::Unknown;
}

}  // namespace

const MathNode& ChildOf(const MathNode& node, size_t index)
{
    // Static, so the reference returned for a missing child outlives the call.
    static const MathNode kEmpty;
    return index < node.Children.size() ? node.Children[index] : kEmpty;
}

std::string ShownText(const MathNode& node)
{
    // the TeX name says which sign it is; the text may hold the byte of a glyph in TeX's fonts
    if (const MathSymbol* symbol = SymbolOfTex(node.Tex))
        return Utf8Of(symbol->Unicode);
    if (!node.Text.empty() || node.Tex.empty())
        return ValidUtf8(node.Text);
    return node.Tex.starts_with('\\') ? node.Tex.substr(1) : node.Tex;
}

bool IsEmptyRow(const MathNode& node) { return node.Kind == MathNodeKind::Row && node.Children.empty(); }

bool IsFunctionName(const MathNode& node)
{
    const MathNode& base = BaseOf(node);
    const bool token = base.Kind == MathNodeKind::Identifier || base.Kind == MathNodeKind::Operator;
    // The size is in bytes, so a Greek letter passes it and is turned away by the letter test; "x"
    // fails on size.
    return token && base.Text.size() > 1 &&
           base.Text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
}

bool IsLargeOperator(const MathNode& node)
{
    const MathNode& base = BaseOf(node);
    // "lim" has class Op too, but is a name and not a sign.
    return base.Kind == MathNodeKind::Operator && base.Class == MathClass::Op && !IsFunctionName(base);
}

Juncture JunctureBetween(const MathNode& left, const MathNode& right)
{
    // Comes before the factor test, since an identifier "sin" is a factor too and "sin x" would
    // become a product.
    if (IsFunctionName(left))
        return IsArgument(right) ? Juncture::FunctionApplication : Juncture::None;
    if (!IsFactor(left) || !IsFactor(right))
        return Juncture::None;
    if (left.Kind == MathNodeKind::Identifier && right.Kind == MathNodeKind::Fenced)
        return Juncture::None;  // f(x) may apply f or multiply by f: MathML leaves that open
    if (BaseOf(right).Kind == MathNodeKind::Number)
        return Juncture::None;  // "x 2" is no product anyone writes so
    return Juncture::InvisibleTimes;
}

MathNode WithNumbersJoined(const MathNode& root)
{
    MathNode joined = root;
    joined.Children.clear();
    for (const MathNode& child : root.Children) {
        MathNode* last = joined.Children.empty() ? nullptr : &joined.Children.back();
        // Digits join only in a Row: in a Fraction, 1 and 2 are numerator and denominator. A
        // change of variant or colour also starts a new number.
        if (last != nullptr && last->Kind == MathNodeKind::Number && child.Kind == MathNodeKind::Number &&
            last->Variant == child.Variant && last->Color == child.Color && root.Kind == MathNodeKind::Row) {
            last->Text += child.Text;
            last->Tex += child.Tex;
            continue;
        }
        joined.Children.push_back(WithNumbersJoined(child));
    }
    for (auto& row : joined.Cells) {
        for (MathNode& cell : row)
            cell = WithNumbersJoined(cell);
    }
    return joined;
}
