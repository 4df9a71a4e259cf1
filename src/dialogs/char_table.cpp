/*
 * Shows the 256 byte codes of one font as a grid and reports the code the user picks. The cells
 * are created once; a change of font rewrites their text and spoken names in place. Double-click
 * and Space both end in Pick, which reads the selection and hands its code to the callback.
 * FillCells turns a code into a position and SelectedCode turns it back, so the two must change
 * together.
 */
#include "dialogs/char_table.h"

#include "dialogs/dialog_font.h"
#include "support/lang_texts.h"
#include "support/model_text.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

constexpr int kCellWidth = 24;
constexpr int kCellHeight = 30;
constexpr int kFontPixels = 21;
// Control codes draw nothing and would put control characters into a one-line text.
constexpr int kFirstPrintable = 0x20;

// A screen reader hears the character and its code, "α, 97"; a cell that shows no mark, only the code.
QString CellName(const QString& shown, int code)
{
    const QString number = QString::number(code);
    return shown.trimmed().isEmpty() ? number : shown + QStringLiteral(", ") + number;
}

}  // namespace

TCharTable::TCharTable(QWidget* parent) : QTableWidget(kSide, kSide, parent)
{
    setObjectName("fontGrid");
    setAccessibleName(LangText("2903", "Karaktertábla"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(kCellWidth);
    // The style's own minimum could be wider than a cell, and a section cannot go below the
    // minimum.
    horizontalHeader()->setMinimumSectionSize(kCellWidth);
    verticalHeader()->setDefaultSectionSize(kCellHeight);
    verticalHeader()->setMinimumSectionSize(kCellHeight);
    setShowGrid(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::PointingHandCursor);
    // The items must exist before SetFontName below, because FillCells uses item() without a null
    // test.
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            setItem(row, column, cell);
        }
    }
    // The clicked row and column are ignored: the press has already selected the cell, so Pick
    // finds it there.
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { Pick(); });
    SetFontName(QStringLiteral("Symbol"));
}

void TCharTable::SetFontName(const QString& name)
{
    fontName_ = name;
    setFont(ItemNamedFont(name, kFontPixels, true));
    FillCells();
}

void TCharTable::FillCells()
{
    // A font name that has no model text is passed on as an empty name.
    const std::string font = ToModelText(fontName_).value_or(std::string());
    for (int code = 0; code < kSide * kSide; ++code) {
        const std::string byte(1, static_cast<char>(code));
        const QString shown = code < kFirstPrintable ? QString() : FromFontBytes(byte, font);
        // Code 97 goes to row 97 / 16 = 6, column 97 % 16 = 1; SelectedCode returns 6 * 16 + 1 =
        // 97.
        QTableWidgetItem* cell = item(code / kSide, code % kSide);
        cell->setText(shown);
        cell->setData(Qt::AccessibleTextRole, CellName(shown, code));
    }
}

int TCharTable::SelectedCode() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return -1;
    return ranges.front().topRow() * kSide + ranges.front().leftColumn();
}

void TCharTable::Pick()
{
    const int code = SelectedCode();
    // Calling an empty std::function would throw, so a pick without a callback does nothing.
    if (code >= 0 && pick_)
        pick_(code);
}

void TCharTable::keyPressEvent(QKeyEvent* event)
{
    // Space stops here; other keys go on to the table, which moves the selection with the arrows.
    if (event->key() == Qt::Key_Space) {
        Pick();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
