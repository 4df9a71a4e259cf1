#pragma once

#include <QLineEdit>
#include <QTest>

// Types characters as a keyboard layout delivers them: each as the text of a key press, so
// that letters beyond ASCII arrive too.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Replaces a field's text by typing, as a user who selects all of it does: a line or a text field.
template <class Field>
void Retype(Field* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    TypeText(field, text);
}
