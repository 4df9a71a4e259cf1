#pragma once

#include "formula/formula_document.h"

#include <QImage>

#include <optional>
#include <string>

// File managers show a formula file as its picture: the framed area, or all items when there
// is no frame, fitted into a square.

// The largest thumbnail side asked for that is drawn; file managers ask for 1024 at most.
constexpr int kMaxThumbnailSize = 4096;

// The picture fitted into size x size with its proportions kept: scaled down smoothly, or up
// by a whole factor of at most 4, so that a small formula stays sharp and is not blown up.
QImage FitThumbnail(const QImage& picture, int size);

// Writes the thumbnail of formula as a PNG into the file at path, made when missing, or to
// standard output for "-": the file itself is written, never replaced, and holds nothing after
// a failed write. None when written, the reason otherwise; a formula without items has no
// picture and leaves the file alone.
std::optional<std::string> WriteThumbnail(TmFormula& formula, int size, const std::string& path);
