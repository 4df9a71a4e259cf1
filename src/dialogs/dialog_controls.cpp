/*
 * Creates child controls at fixed positions; the parent passed in owns and deletes them, so
 * callers must not delete the returned pointers while it lives.
 */
#include "dialogs/dialog_controls.h"

#include "support/int_edit.h"

#include <QLabel>

QLabel* PlacedLabel(QWidget* parent, int left, int top, QWidget* buddy)
{
    auto* label = new QLabel(parent);
    label->move(left, top);
    label->setBuddy(buddy);
    return label;
}

TIntEdit* FlatNumberField(QWidget* parent, const char* name, const QRect& place)
{
    auto* field = new TIntEdit(parent);
    field->setObjectName(name);
    field->SetFlat(true);
    field->setGeometry(place);
    return field;
}
