#pragma once

// Pictures drawn as shapes are compared with bitmaps after both are reduced to black and white.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>

#include <functional>
#include <optional>
#include <string>

// An SVG rendered by Qt's SVG renderer at 100 %: one unit of its view box on one pixel, on white.
inline QImage RenderSvg(const std::string& svg, QSize size)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Ink is every pixel darker than middle grey.
inline bool IsInk(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Whether the picture has ink on the pixel or on one next to it.
inline bool InkNear(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && IsInk(image, x + dx, y + dy))
                return true;
    return false;
}

// The share of pixels on which both pictures agree about ink; 0 for pictures of different sizes.
// Where looseAt holds, ink also agrees with ink of the other picture next to it.
inline double InkAgreement(
    const QImage& a, const QImage& b, const std::function<bool(int, int)>& looseAt = [](int, int) { return false; })
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    int64_t same = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inkA = IsInk(a, x, y), inkB = IsInk(b, x, y);
            same += inkA == inkB || (looseAt(x, y) && (inkA ? InkNear(b, x, y) : InkNear(a, x, y)));
        }
    }
    return static_cast<double>(same) / (static_cast<double>(a.width()) * a.height());
}

// Runs a program of the poppler tools with its arguments; its standard output, none when it failed.
inline std::optional<QByteArray> RunPdfTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}
