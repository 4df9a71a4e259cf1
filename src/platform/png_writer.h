#pragma once

// A PNG writer for smoothed pictures; private to platform.

#include "platform/bitmap_encoding.h"
#include "platform/picture_note.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <optional>
#include <span>

// How a PNG states its pixels: 96 x Scale dots per inch, with an alpha channel when Transparent.
struct PictureDensity {
    double Scale = 1;
    bool Transparent = false;
};

// The picture as an 8-bit PNG written straight through zlib: grey when every pixel is opaque
// grey, RGB when opaque, RGBA when density.Transparent. Rows go unfiltered into a run-length
// deflate, which suits a formula's large plain areas and takes a fraction of the time of a
// writer that tries every row filter. States density's resolution and carries the note as a
// compressed text chunk. None for an empty picture or when zlib fails.
std::optional<QByteArray> EncodeSmoothPng(const QImage& picture, const PictureNote* note, PictureDensity density);

// Appends a chunk of the type with its length and checksum.
void AppendChunk(QByteArray& png, const char* type, std::span<const uint8_t> data);
