#pragma once

#include <QIcon>

// A tool button's picture, drawn by the drawing rules of the item kind it creates, so the
// palette always looks like what it makes.
QIcon ToolIcon(int kind);
