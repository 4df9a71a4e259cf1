/*
 * Stands in for a real drawing surface: a drawing call appends one record to a shared list instead
 * of painting, together with copies of the pen, brush and font set at that moment. Code under test
 * draws through the base class, and the test then reads the list directly or through one of the
 * two filters. Nothing here clears the list, so calls pile up over the object's life unless the
 * test empties it.
 */
#pragma once

#include "platform/canvas.h"

#include <string>
#include <vector>

// A canvas that logs every call with the pen in force, so tests can assert the exact
// geometry that the drawing rules give.
struct CanvasCall {
    enum Kind { MoveTo, LineTo, Arc, FillPolygon, FillRect, SetPixel, TextOut, Draw } Op;
    // FillRect holds two corners, left-top then right-bottom; TextOut and Draw hold one point, and
    // FillPolygon as many as it was given.
    std::vector<TPoint> Points;  // MoveTo/LineTo/SetPixel: one; Arc: box corners, from, to
    TPen Pen;
    TBrush Brush;
    TFont Font;
    std::string Text;
    // Only SetPixel fills this in; other calls leave it 0, which is also black.
    ColorValue Color = 0;
};

class RecordingCanvas : public TCanvas {
public:
    std::vector<CanvasCall> Calls;

    void MoveTo(int32_t x, int32_t y) override { Log(CanvasCall::MoveTo, {{x, y}}); }
    void LineTo(int32_t x, int32_t y) override { Log(CanvasCall::LineTo, {{x, y}}); }
    void Arc(const TRect& box, TPoint from, TPoint to) override
    {
        Log(CanvasCall::Arc, {{box.Left, box.Top}, {box.Right, box.Bottom}, from, to});
    }
    void FillPolygon(std::span<const TPoint> points) override
    {
        Log(CanvasCall::FillPolygon, std::vector<TPoint>(points.begin(), points.end()));
    }
    void FillRect(const TRect& r) override { Log(CanvasCall::FillRect, {{r.Left, r.Top}, {r.Right, r.Bottom}}); }
    void SetPixel(int32_t x, int32_t y, ColorValue color) override
    {
        Log(CanvasCall::SetPixel, {{x, y}});
        // Log has just appended this call's record, so back() is that record.
        Calls.back().Color = color;
    }
    void TextOut(int32_t x, int32_t y, std::string_view text) override
    {
        Log(CanvasCall::TextOut, {{x, y}});
        Calls.back().Text = std::string(text);
    }
    // Counts 8 units per byte, not per letter: "abc" is 24 wide, and so is one letter of three
    // UTF-8 bytes. Measuring is not logged.
    TTextMetrics TextMetrics(std::string_view text) override { return {static_cast<int32_t>(text.size()) * 8, 12, 4}; }
    void Draw(int32_t x, int32_t y, const TBitmap&) override { Log(CanvasCall::Draw, {{x, y}}); }

    // The points of the MoveTo and LineTo calls in order.
    std::vector<TPoint> StrokePoints() const
    {
        std::vector<TPoint> points;
        for (const CanvasCall& call : Calls) {
            if (call.Op == CanvasCall::MoveTo || call.Op == CanvasCall::LineTo)
                points.push_back(call.Points[0]);
        }
        return points;
    }

    std::vector<CanvasCall> CallsOf(CanvasCall::Kind op) const
    {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : Calls) {
            if (call.Op == op)
                found.push_back(call);
        }
        return found;
    }

private:
    void Log(CanvasCall::Kind op, std::vector<TPoint> points)
    {
        // The values follow the field order of CanvasCall, so the two must change together.
        Calls.push_back({op, std::move(points), Pen, Brush, Font, {}, 0});
    }
};
