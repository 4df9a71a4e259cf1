// How each kind of item is drawn inside its box: the proportions of the editor's signs.
#include "formula/formula_document.h"
#include "formula/pencil.h"
#include "formula/text_box.h"
#include "signs/sign_drawing.h"

#include <algorithm>

namespace {

struct Box {
    int64_t L, T, R, B;
    int64_t W() const { return R - L; }
    int64_t H() const { return B - T; }
};

void DrawRoot(Pencil& pen, const Box& b)
{
    const int64_t s = std::min<int64_t>(b.W() / 5, 9);
    const int64_t m = s > 4 ? 2 : 0;
    const int64_t hm = b.H() / 2;
    const int64_t hc = std::min<int64_t>(b.H() / 2, 10);
    pen.Standard(2);
    pen.MoveTo(b.L + 1, b.T + hm);
    pen.Width(1);
    pen.LineTo(b.L + 2 + m, b.T + hm);
    pen.Width(2);
    pen.LineTo(b.L + s, b.B - 2);
    pen.Width(1);
    pen.LineTo(b.L + s + 2 * m, b.T + 3);
    pen.LineTo(b.L + s + 2 * m, b.T + 2);
    pen.LineTo(b.R - 2, b.T + 2);
    pen.LineTo(b.R - 2, b.T + hc);
}

void DrawSumma(Pencil& pen, const Box& b)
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
void DrawRound(Pencil& pen, const Box& b, int64_t firstShift, int64_t secondShift, int64_t y1, int64_t y2)
{
    const int64_t x = b.L + b.W() / 2;
    pen.Standard(1);
    pen.Arc(b.L + firstShift, b.T, b.R + firstShift, b.B, x, y1, x, y2);
    pen.Arc(b.L + secondShift, b.T, b.R + secondShift, b.B, x, y1, x, y2);
}

void DrawSquareOpen(Pencil& pen, const Box& b)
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

void DrawSquareClose(Pencil& pen, const Box& b)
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

Curly CurlyOf(const Box& item)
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
void DrawCurly(Pencil& pen, const Box& item, bool closing)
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

void DrawHLine(Pencil& pen, const Box& b)
{
    pen.Standard(2);
    if (b.H() < 5)
        pen.Width(1);
    pen.MoveTo(b.L + 1, b.T + b.H() / 2);
    pen.LineTo(b.R - 1, b.T + b.H() / 2);
}

void DrawVLine(Pencil& pen, const Box& b)
{
    pen.Standard(2);
    if (b.W() < 5)
        pen.Width(1);
    pen.MoveTo(b.L + b.W() / 2, b.T + 2);
    pen.LineTo(b.L + b.W() / 2, b.B - 2);
}

void DrawIntegral(Pencil& pen, const Box& item)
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

void DrawFrame(Pencil& pen, const Box& b, ColorValue color)
{
    TPen& canvasPen = pen.Canvas().Pen;
    canvasPen.Color = color;
    canvasPen.Style = psSolid;
    canvasPen.Width = 1;
    pen.MoveTo(b.L + 1, b.T + 1);
    pen.LineTo(b.R - 2, b.T + 1);
    pen.LineTo(b.R - 2, b.B - 2);
    pen.LineTo(b.L + 1, b.B - 2);
    pen.LineTo(b.L + 1, b.T + 1);
}

// The sign's regions, each once, stepped by content, inside a margin of a tenth of the box.
void DrawUserSign(TCanvas& canvas, const Box& b, TLibItem& sign)
{
    const int64_t mx = std::max<int64_t>(b.W() / 10, 1);
    const int64_t my = std::max<int64_t>(b.H() / 10, 1);
    const TRect target{SaturateToInt32(b.L + mx), SaturateToInt32(b.T + my), SaturateToInt32(b.R - mx),
                       SaturateToInt32(b.B - my)};
    for (int i = 0; i < sign.GetCount(); ++i) {
        sign.Next();
        DrawRegion(sign.ActReg, canvas, target, sign.Width, sign.Height);
    }
}

void DrawSignKind(Pencil& pen, const Box& b, uint8_t kind)
{
    switch (kind) {
    case fkSqr: DrawRoot(pen, b); break;
    case fkSumma: DrawSumma(pen, b); break;
    case fkOpen1: DrawRound(pen, b, 0, 1, b.T, b.B); break;
    case fkClose1: DrawRound(pen, b, -1, -2, b.B, b.T); break;
    case fkOpen2: DrawSquareOpen(pen, b); break;
    case fkClose2: DrawSquareClose(pen, b); break;
    case fkOpen3: DrawCurly(pen, b, false); break;
    case fkClose3: DrawCurly(pen, b, true); break;
    case fkHLine: DrawHLine(pen, b); break;
    case fkVLine: DrawVLine(pen, b); break;
    case fkInt: DrawIntegral(pen, b); break;
    default: break;
    }
}

}  // namespace

void TmFormula::DrawItem(TCanvas& canvas, const TRect& origin, TFormulaItem& item, bool selected, bool standardPen) const
{
    const int64_t left = int64_t{item.Rect.Left} - origin.Left;
    const int64_t top = int64_t{item.Rect.Top} - origin.Top;
    const Box box{left, top, left + (int64_t{item.Rect.Right} - item.Rect.Left),
                  top + (int64_t{item.Rect.Bottom} - item.Rect.Top)};
    Pencil pen(canvas, standardPen);
    if (IsSignKind(item.Kind)) {
        pen.Color(item.Color);
        DrawSignKind(pen, box, item.Kind);
    } else if (item.Kind == fkUser && item.Sign) {
        DrawUserSign(canvas, box, *item.Sign);
    } else if (item.Kind == fkText || item.Kind == fkSymbol) {
        DrawText(canvas, box.L, box.T, item);
    } else if (item.Kind == fkBound) {
        DrawFrame(pen, box, item.Color);
    }
    if (selected && !exporting_)
        DrawSelectionMark(canvas, {SaturateToInt32(box.L), SaturateToInt32(box.T), SaturateToInt32(box.R),
                                   SaturateToInt32(box.B)});
}

TFont TmFormula::ItemFont(const TFormulaItem& item) const
{
    const bool listed = item.FontIndex >= 0 && static_cast<size_t>(item.FontIndex) < fonts_.size();
    return {listed ? fonts_[static_cast<size_t>(item.FontIndex)] : kFallbackFont, item.FontSize, item.Bold,
            item.Italic, item.Color};
}

void TmFormula::DrawText(TCanvas& canvas, int64_t left, int64_t top, const TFormulaItem& item) const
{
    canvas.Font = ItemFont(item);
    canvas.TextOut(SaturateToInt32(left + kTextInset), SaturateToInt32(top + kTextInset), item.Text);
}
