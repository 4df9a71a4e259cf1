#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The colour dialog's pictures, drawn in code: the OK tick and the Cancel cross for its
// buttons, the eyedropper for the screen picker and its cursor, and the palette emblem above
// the buttons.
QIcon OkButtonGlyph();
QIcon CancelButtonGlyph();
QPixmap EyedropperPicture();
QCursor PickCursor();
QPixmap PaletteEmblem();
