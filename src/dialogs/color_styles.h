#pragma once

#include "platform/color_value.h"

#include <QComboBox>
#include <QString>
#include <QStyledItemDelegate>

#include <optional>

// An entry of the colour-style list. "$<colour>#<name>" is a colour entry: the integer text
// before the first '#' is its colour value, the rest its name; any other text is a heading.
struct TColorStyleEntry {
    explicit TColorStyleEntry(const QString& text);

    bool IsColor = false;
    bool HasName = false;  // the text has a '#'
    QString ColorText;     // before the first '#', the whole text without one
    QString Name;          // after the first '#'
};

// The colour value of a colour entry's colour text; none for a heading or an unreadable text.
std::optional<ColorValue> StyleEntryValue(const TColorStyleEntry& entry);

// The colour that choosing the entry gives: a name "C<n>: ..." stands for the defined-colour
// code -n - 1, any other entry for its colour text; 0 when that cannot be read.
ColorValue StyleEntryColor(const TColorStyleEntry& entry);

// Draws the list's rows 16 pixels high: a heading on the tooltip colours, a colour entry as
// its name after a swatch of its colour.
class TColorStyleDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The colour-style list, a drop-down list whose rows, the chosen one included, the delegate draws.
class TColorStyleList : public QComboBox {
public:
    explicit TColorStyleList(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
