#pragma once

#include "platform/picture_note.h"

#include <string>

// What a picture shows, in words, for the readers and programs that cannot look at it; UTF-8.
struct PictureCaption {
    std::string Tex;     // a PNG's Description, an SVG's <title>, a PDF's subject
    std::string Spoken;  // an SVG's <desc>; none when empty
};

// The file's bytes with the caption in the place its kind has for it: an iTXt "Description"
// chunk before a PNG's pixels; an SVG's <title> and <desc> as the root's first children, the
// root marked role="img"; a PDF's document subject, added as an update of its end so that no
// offset moves. Other kinds, and bytes that do not hold what their kind has, are returned as
// they are.
std::string WithPictureCaption(PictureKind kind, std::string bytes, const PictureCaption& caption);
