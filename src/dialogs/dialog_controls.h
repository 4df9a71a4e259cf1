#pragma once

#include <QRect>

class QLabel;
class QWidget;
class TIntEdit;

// Controls as the editing dialogs place them: by position, named after their role.

// A control of a kind at (left, top) in its natural size.
template <class Control>
Control* PlacedControl(QWidget* parent, const char* name, int left, int top)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->move(left, top);
    return control;
}

// A label whose accelerator key moves the focus to buddy.
QLabel* PlacedLabel(QWidget* parent, int left, int top, QWidget* buddy = nullptr);

// A flat number field without bounds.
TIntEdit* FlatNumberField(QWidget* parent, const char* name, const QRect& place);
