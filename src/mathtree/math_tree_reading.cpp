#include "mathtree/math_tree_reading.h"

namespace {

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
    if (node.Kind == MathNodeKind::Operator)
        return node.Class == MathClass::Open || node.Class == MathClass::Op;
    return node.Kind != MathNodeKind::Space && node.Kind != MathNodeKind::Unknown;
}

}  // namespace

const MathNode& ChildOf(const MathNode& node, size_t index)
{
    static const MathNode kEmpty;
    return index < node.Children.size() ? node.Children[index] : kEmpty;
}

bool IsEmptyRow(const MathNode& node) { return node.Kind == MathNodeKind::Row && node.Children.empty(); }

bool IsFunctionName(const MathNode& node)
{
    const MathNode& base = BaseOf(node);
    const bool token = base.Kind == MathNodeKind::Identifier || base.Kind == MathNodeKind::Operator;
    return token && base.Text.size() > 1 &&
           base.Text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
}

bool IsLargeOperator(const MathNode& node)
{
    const MathNode& base = BaseOf(node);
    return base.Kind == MathNodeKind::Operator && base.Class == MathClass::Op && !IsFunctionName(base);
}

Juncture JunctureBetween(const MathNode& left, const MathNode& right)
{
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
