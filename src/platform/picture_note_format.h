#pragma once

// How notes are written into picture files; private to platform.

#include "platform/picture_note.h"

#include <QByteArray>
#include <QString>

// The value as the PNG text chunk and the XML elements hold it.
QString EncodedNoteValue(const PictureNote& note);

// The SVG with the note as an element of a metadata element just inside its root element;
// unchanged when it has no root element.
QByteArray WithSvgMetadata(const QByteArray& svg, const PictureNote& note);

// A whole XMP packet that holds the note, for a PDF's document metadata.
QByteArray XmpPacketWith(const PictureNote& note);
