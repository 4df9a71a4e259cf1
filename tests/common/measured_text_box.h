#pragma once

#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

// The size of a text item's box around a text, the text measured here in Qt's font rather than
// by the editor's own measure: the size in points at 96 dots per inch, hinted fully and not
// smoothed as the sheet draws it, an inset of 2 pixels on each side and a third after the text.
// Needs a running QGuiApplication.
inline TSize MeasuredTextBox(const char* family, int points, bool bold, bool italic, const QString& text)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(qRound(points * 96 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text) + 6, metrics.height() + 4};
}
