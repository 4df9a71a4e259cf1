#pragma once

// The strokes of each drawn sign inside its box: the proportions of the editor's signs. They are
// written once, over any pen with Standard, Width, MoveTo, LineTo and Arc, so that the drawing and
// the geometry a layout places items by come from the same numbers.
#include "formula/formula_item.h"

#include <algorithm>
#include <cstdint>
#include <utility>

// An item's box in 64 bits, so that boxes read from files can never overflow.
struct Box {
    int64_t L, T, R, B;
    int64_t W() const { return R - L; }
    int64_t H() const { return B - T; }
};

// The proportions of a root sign: the check's slant s and its rise m, the entry height hm and the
// closing tick's length hc.
struct RootShape {
    int64_t s, m, hm, hc;
    int64_t EntryEndX(const Box& b) const { return b.L + 2 + m; }
    int64_t RiseX(const Box& b) const { return b.L + s + 2 * m; }
    int64_t BarY(const Box& b) const { return b.T + 2; }
    int64_t TickX(const Box& b) const { return b.R - 2; }
    int64_t FootY(const Box& b) const { return b.B - 2; }
};

inline RootShape RootShapeOf(const Box& b)
{
    const int64_t s = std::min<int64_t>(b.W() / 5, 9);
    return {s, s > 4 ? 2 : 0, b.H() / 2, std::min<int64_t>(b.H() / 2, 10)};
}

template <class Pen>
void StrokeRoot(Pen& pen, const Box& b)
{
    const RootShape root = RootShapeOf(b);
    pen.Standard(2);
    pen.MoveTo(b.L + 1, b.T + root.hm);
    pen.Width(1);
    pen.LineTo(root.EntryEndX(b), b.T + root.hm);
    pen.Width(2);
    pen.LineTo(b.L + root.s, root.FootY(b));
    pen.Width(1);
    pen.LineTo(root.RiseX(b), root.BarY(b) + 1);
    pen.LineTo(root.RiseX(b), root.BarY(b));
    pen.LineTo(root.TickX(b), root.BarY(b));
    pen.LineTo(root.TickX(b), b.T + root.hc);
}

template <class Pen>
void StrokeSumma(Pen& pen, const Box& b)
{
    const int64_t hm = b.H() / 2;
    const int64_t s = b.W() - 2;
    const int64_t m = s > 4 ? 2 : 0;
    pen.Standard(1);
    pen.MoveTo(b.L + s, b.T + 5);
    pen.LineTo(b.L + s, b.T + 2);
    pen.LineTo(b.L + 2 + m, b.T + 2);
    pen.LineTo(b.L + 2 + m, b.T + 2);
    pen.LineTo(b.L + 2 + s / 2, b.T + hm);
    pen.LineTo(b.L + 2, b.B - 2);
    pen.LineTo(b.L + s, b.B - 2);
    pen.LineTo(b.L + s, b.B - 5);
    pen.Standard(2);
    pen.MoveTo(b.L + 3 + m, b.T + 3);
    pen.LineTo(b.L + 3 + s / 2, b.T + hm);
    pen.LineTo(b.L + 3, b.B - 3);
}

// Two half ellipses a pixel apart; shift moves the boxes, and the arc runs from (x, y1) to (x, y2).
template <class Pen>
void StrokeRound(Pen& pen, const Box& b, int64_t firstShift, int64_t secondShift, int64_t y1, int64_t y2)
{
    const int64_t x = b.L + b.W() / 2;
    pen.Standard(1);
    pen.Arc(b.L + firstShift, b.T, b.R + firstShift, b.B, x, y1, x, y2);
    pen.Arc(b.L + secondShift, b.T, b.R + secondShift, b.B, x, y1, x, y2);
}

template <class Pen>
void StrokeSquareOpen(Pen& pen, const Box& b)
{
    const int64_t q = std::min<int64_t>(b.W() / 2, 10);
    pen.Standard(1);
    pen.MoveTo(b.L + q + 1, b.T + 2);
    pen.LineTo(b.L + 1, b.T + 2);
    pen.LineTo(b.L + 1, b.B - 2);
    pen.LineTo(b.L + q + 1, b.B - 2);
    pen.MoveTo(b.L + 2, b.T + 2);
    pen.LineTo(b.L + 2, b.B - 2);
}

template <class Pen>
void StrokeSquareClose(Pen& pen, const Box& b)
{
    const int64_t q = std::min<int64_t>(b.W() / 2, 10);
    pen.Standard(1);
    pen.MoveTo(b.R - q - 2, b.T + 2);
    pen.LineTo(b.R - 2, b.T + 2);
    pen.LineTo(b.R - 2, b.B - 2);
    pen.LineTo(b.R - q - 2, b.B - 2);
    pen.MoveTo(b.R - 3, b.T + 2);
    pen.LineTo(b.R - 3, b.B - 2);
}

// The proportions of a curly bracket, in a box shrunk by a pixel on every side.
struct Curly {
    Box b;
    int64_t hm, q, r;
    bool Straight() const { return q < 2 || r < 3; }
};

inline Curly CurlyOf(const Box& item)
{
    Curly c{{item.L + 1, item.T + 1, item.R - 1, item.B - 1}, 0, 0, 0};
    if (c.b.H() % 2 != 0)
        c.b.T += 1;
    c.hm = c.b.H() / 2;
    c.q = c.b.W() / 4;
    c.r = c.b.H() / 16;
    return c;
}

// A curly bracket: the opening one has its stem at 2q from the left with the tip to the left;
// the closing one is its mirror image, so its arcs run the other way round.
template <class Pen>
void StrokeCurly(Pen& pen, const Box& item, bool closing)
{
    const Curly c = CurlyOf(item);
    const int64_t T = c.b.T, B = c.b.B, hm = c.hm, q = c.q, r = c.r;
    const auto x = [&](int64_t k) { return closing ? c.b.R - k * q : c.b.L + k * q; };
    const auto arc = [&](int64_t k1, int64_t k2, int64_t top, int64_t bottom, TPoint from, TPoint to) {
        if (closing)
            std::swap(from, to);
        pen.Arc(std::min(x(k1), x(k2)), top, std::max(x(k1), x(k2)), bottom, from.X, from.Y, to.X, to.Y);
    };
    const auto at = [](int64_t px, int64_t py) { return TPoint{SaturateToInt32(px), SaturateToInt32(py)}; };
    pen.Standard(2);
    if (c.Straight()) {
        pen.Width(1);
        pen.MoveTo(x(3), T);
        pen.LineTo(x(2), T + r);
        pen.LineTo(x(2), T + hm - r);
        pen.LineTo(x(1), T + hm);
        pen.MoveTo(x(3), B);
        pen.LineTo(x(2), B - r);
        pen.LineTo(x(2), T + hm + r);
        pen.LineTo(x(1), T + hm);
        return;
    }
    arc(2, 4, T, T + 2 * r, at(x(3), T), at(x(2), T + r));
    pen.MoveTo(x(2), T + r);
    pen.LineTo(x(2), T + hm - r);
    arc(0, 2, T + hm - 2 * r, T + hm, at(x(1), T + hm), at(x(2), T + hm - r));
    arc(0, 2, T + hm, T + hm + 2 * r, at(x(2), T + hm + r), at(x(1), T + hm));
    pen.MoveTo(x(2), T + hm + r);
    pen.LineTo(x(2), B - r);
    arc(2, 4, B - 2 * r, B, at(x(2), B - r), at(x(3), B));
}

template <class Pen>
void StrokeHLine(Pen& pen, const Box& b)
{
    pen.Standard(2);
    if (b.H() < 5)
        pen.Width(1);
    pen.MoveTo(b.L + 1, b.T + b.H() / 2);
    pen.LineTo(b.R - 1, b.T + b.H() / 2);
}

template <class Pen>
void StrokeVLine(Pen& pen, const Box& b)
{
    pen.Standard(2);
    if (b.W() < 5)
        pen.Width(1);
    pen.MoveTo(b.L + b.W() / 2, b.T + 2);
    pen.LineTo(b.L + b.W() / 2, b.B - 2);
}

template <class Pen>
void StrokeIntegral(Pen& pen, const Box& item)
{
    const int64_t hw = item.W() / 2;
    const int64_t hh = item.H() / 2;
    const int64_t c = hh / 2;
    pen.Standard(2);
    const int64_t L = item.L, R = item.R, T = item.T + 1, B = item.B - 1;
    pen.Arc(R - hw, T, R, T + hh, R, T, R - hw, T + c);
    pen.MoveTo(R - hw, T + c);
    pen.LineTo(R - hw, B - c);
    pen.Arc(L, B - hh, R - hw, B, L, B, R - hw, B - c);
}

// The strokes of a sign kind (0 to 12); the reserved kinds have none.
template <class Pen>
void StrokeSign(Pen& pen, const Box& b, TFormulaKind kind)
{
    switch (kind) {
    case fkSqr: StrokeRoot(pen, b); break;
    case fkSumma: StrokeSumma(pen, b); break;
    case fkOpen1: StrokeRound(pen, b, 0, 1, b.T, b.B); break;
    case fkClose1: StrokeRound(pen, b, -1, -2, b.B, b.T); break;
    case fkOpen2: StrokeSquareOpen(pen, b); break;
    case fkClose2: StrokeSquareClose(pen, b); break;
    case fkOpen3: StrokeCurly(pen, b, false); break;
    case fkClose3: StrokeCurly(pen, b, true); break;
    case fkHLine: StrokeHLine(pen, b); break;
    case fkVLine: StrokeVLine(pen, b); break;
    case fkInt: StrokeIntegral(pen, b); break;
    case fkReserved11:
    case fkReserved12:
    case fkUser:
    case fkText:
    case fkSymbol:
    case fkBound:
    case fkSelect: break;
    }
}
