#pragma once

// The Qt fonts a canvas draws and measures its texts with, each built once.

#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>

#include <map>
#include <string_view>

// Building a QFont and its metrics takes longer than drawing a short text, and a drawing asks
// for a few fonts again and again: a canvas keeps those it used. It is used on one thread at a
// time, as its canvas is; past kMostFonts fonts it starts afresh, so a canvas that draws for a
// whole session holds no more.
class TQtFontCache {
public:
    static constexpr size_t kMostFonts = 256;

    struct Fonts {
        QFont Font;
        QFontMetrics Metrics;
    };

    // The Qt font of a canvas font and its metrics; the colour plays no part.
    const Fonts& Of(const TFont& font);
    // The text measured in the font as the canvases draw it; throws std::logic_error without a
    // running QGuiApplication, as MeasureText does.
    TTextMetrics Measure(const TFont& font, std::string_view text);

private:
    // By what the Qt font is made of: the name, size and style, not the colour.
    struct FontOrder {
        bool operator()(const TFont& a, const TFont& b) const;
    };

    std::map<TFont, Fonts, FontOrder> fonts_;
};

// How text measures in the metrics of the font, by the rules of MeasureText.
TTextMetrics MeasureIn(const QFontMetrics& metrics, const TFont& font, std::string_view text);

// Throws std::logic_error without a running QGuiApplication: a text measured without fonts
// would give every box a wrong size.
void RequireFonts();
