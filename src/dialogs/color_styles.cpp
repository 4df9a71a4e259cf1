/*
 * Parses colour-style entries and draws them, in the open list as well as in the closed box. Each
 * paint takes the row's display text from the model and parses it afresh into an entry, so no
 * parsed state is kept. A leading '$' alone decides whether the row goes to the colour or the
 * heading drawing. The closed box has no drawing of its own for the chosen row: it builds an item
 * option by hand and calls the same delegate.
 */
#include "dialogs/color_styles.h"

#include "platform/qt_canvas.h"
#include "support/color_text.h"
#include "support/integer_text.h"

#include <QPainter>
#include <QStylePainter>

namespace {

constexpr int kRowHeight = 16;
constexpr int kTextIndent = 6;
constexpr int kSwatchInset = 2;

void DrawHeading(QPainter& painter, const QRect& row, const QString& text)
{
    painter.fillRect(row, ToQColor(SystemColor(kSystemTooltipBackground)));
    painter.setPen(ToQColor(SystemColor(kSystemTooltipText)));
    painter.drawText(row.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
}

void DrawColorEntry(QPainter& painter, const QStyleOptionViewItem& option, const TColorStyleEntry& entry,
                    const QString& text)
{
    const bool selected = option.state & QStyle::State_Selected;
    painter.fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter.setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // In a 16-pixel row the swatch takes 16 - 2 * 2 = 12 pixels, so the text starts at 6 + 12 =
    // 18.
    const int swatch = option.rect.height() - 2 * kSwatchInset;
    const QString shown = entry.HasName ? entry.Name : text;
    painter.drawText(option.rect.adjusted(kTextIndent + swatch, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, shown);
    // An entry without a name shows its whole text and gets no swatch; neither does a named one
    // whose colour text cannot be read.
    const std::optional<ColorValue> value = StyleEntryValue(entry);
    if (!entry.HasName || !value)
        return;
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(*value));
    // The one-pixel outline adds a pixel to the rectangle's size, hence the - 1.
    painter.drawRect(option.rect.left() + kSwatchInset, option.rect.top() + kSwatchInset, swatch - 1, swatch - 1);
}

}  // namespace

// "$FF#C3: Red" gives the colour text "$FF", its '$' kept, and the name "C3: Red"; later '#' signs
// stay in the name.
TColorStyleEntry::TColorStyleEntry(const QString& text) : IsColor(text.startsWith(u'$'))
{
    const qsizetype hash = text.indexOf(u'#');
    HasName = hash >= 0;
    ColorText = HasName ? text.left(hash) : text;
    Name = HasName ? text.mid(hash + 1) : QString();
}

std::optional<ColorValue> StyleEntryValue(const TColorStyleEntry& entry)
{
    return entry.IsColor ? ParseIntegerText(entry.ColorText) : std::nullopt;
}

ColorValue StyleEntryColor(const TColorStyleEntry& entry)
{
    if (!entry.Name.startsWith(u'C'))
        return ParseIntegerText(entry.ColorText).value_or(kColorBlack);
    const qsizetype colon = entry.Name.indexOf(u':');
    // For "C3: Red" the colon is at 2, so one character, "3", is read and the result is ~3 = -4.
    const QString number = colon < 0 ? QString() : TrimControls(entry.Name.mid(1, colon - 1));
    const std::optional<int32_t> n = ParseIntegerText(number);
    return n ? ~*n : kColorBlack;  // ~n is -n - 1 without overflow
}

void TColorStyleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const TColorStyleEntry entry(text);
    // The painter is shared with the caller, so the font, pen and brush set here are undone at the
    // end.
    painter->save();
    painter->setFont(option.font);
    if (entry.IsColor)
        DrawColorEntry(*painter, option, entry, text);
    else
        DrawHeading(*painter, option.rect, text);
    painter->restore();
}

QSize TColorStyleDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
}

TColorStyleList::TColorStyleList(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new TColorStyleDelegate(this));
}

void TColorStyleList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox frame;
    initStyleOption(&frame);
    frame.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, frame);
    if (currentIndex() < 0)
        return;
    QStyleOptionViewItem row;
    row.initFrom(this);
    row.rect = style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this);
    row.font = font();
    // DrawColorEntry chooses the highlight colours by this flag; without it the closed box keeps
    // the plain ones.
    row.state &= ~QStyle::State_Selected;
    itemDelegate()->paint(&painter, row, model()->index(currentIndex(), modelColumn(), rootModelIndex()));
}
