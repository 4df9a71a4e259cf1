#pragma once

#include "mathtree/math_tree.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <variant>

class QMimeData;

// The forms a formula takes on the system clipboard besides its pictures: the items themselves
// for another editor window, MathML and TeX for the programs that read mathematics.

// The type of the formula text of copied items, with the blocks of the signs they draw.
inline constexpr char kItemsMimeType[] = "application/x-nimbrosa-formula-items";

// Whether the system clipboard holds copied items.
bool ClipboardHoldsItems();

// MathML with its XML declaration, the bare <math> element as HTML, and the TeX as plain text.
void AddMathForms(QMimeData& data, const MathNode& tree);

// The clipboard's formula as TeX: MathML as its own type, inside HTML or as plain text, read
// as TeX, else plain text taken as TeX; UTF-8. The message to show when it holds neither.
std::variant<std::string, QString> TexOfClipboard(const QMimeData* data);
