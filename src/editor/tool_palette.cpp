/*
 * Lays out sixteen checkable buttons in two columns and reports the user's choice through one
 * handler. The item kind serves as the button's id in an exclusive group, so the group both keeps
 * a single button down and finds a button by kind. Names, tags and hints are matched by index, so
 * their order must agree.
 */
#include "editor/tool_palette.h"

#include "editor/tool_icons.h"
#include "formula/formula_item.h"

#include <QButtonGroup>
#include <QToolButton>

namespace {

constexpr int kButtonWidth = 24;
constexpr int kButtonHeight = 22;
constexpr int kPaletteWidth = 52;

// Entry i names the button whose kind is entry i of Tags(); a change in one list needs the same
// change in the other.
const char* const kButtonNames[TToolPalette::kToolCount] = {
    "tbSelect", "tbBound",  "tbText",  "tbSymbol", "tbUser",  "tbSumma",  "tbSqr",   "tbInt",
    "tbOpen1",  "tbClose1", "tbOpen2", "tbClose2", "tbOpen3", "tbClose3", "tbHLine", "tbVLine",
};

}  // namespace

const std::array<int, TToolPalette::kToolCount>& TToolPalette::Tags()
{
    static const std::array<int, kToolCount> tags = {
        fkSelect, fkBound,  fkText,  fkSymbol, fkUser,  fkSumma,  fkSqr,   fkInt,
        fkOpen1,  fkClose1, fkOpen2, fkClose2, fkOpen3, fkClose3, fkHLine, fkVLine,
    };
    return tags;
}

TToolPalette::TToolPalette(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this))
{
    setObjectName("PanelTool");
    setFixedWidth(kPaletteWidth);
    group_->setExclusive(true);
    for (int i = 0; i < kToolCount; ++i) {
        const int tag = Tags()[static_cast<size_t>(i)];
        auto* button = new QToolButton(this);
        button->setObjectName(kButtonNames[i]);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);  // a tool is chosen by the mouse; the keyboard stays with the sheet
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setIconSize(QSize(kButtonWidth, kButtonHeight));
        button->setIcon(ToolIcon(tag));
        // Fills row by row, two to a row: button 5 is in column 1 of row 2, at x = 1 + 24 = 25 and
        // y = 1 + 2 * 22 = 45.
        button->setGeometry(1 + (i % 2) * kButtonWidth, 1 + (i / 2) * kButtonHeight, kButtonWidth, kButtonHeight);
        group_->addButton(button, tag);
    }
    Button(fkSelect)->setChecked(true);
    // idClicked comes from clicks and not from setChecked, so ResetTool puts the select button
    // down without calling the handler.
    connect(group_, &QButtonGroup::idClicked, this, [this](int tag) {
        if (onToolChosen_)
            onToolChosen_(tag == fkSelect ? kSelectTool : tag);
    });
}

void TToolPalette::SetHints(const std::array<QString, kToolCount>& hints)
{
    for (int i = 0; i < kToolCount; ++i) {
        if (QToolButton* button = Button(Tags()[static_cast<size_t>(i)])) {
            button->setToolTip(hints[static_cast<size_t>(i)]);
            // a picture has no words of its own: a screen reader names the button by its hint
            button->setAccessibleName(hints[static_cast<size_t>(i)]);
        }
    }
}

void TToolPalette::ResetTool() { Button(fkSelect)->setChecked(true); }

void TToolPalette::SetKindEnabled(int kind, bool enabled)
{
    if (QToolButton* button = Button(kind))
        button->setEnabled(enabled);
}

QToolButton* TToolPalette::Button(int kind) const
{
    // A negative kind, kSelectTool among them, has no button here; the select button is found by
    // fkSelect. Callers with an unknown kind get null.
    return kind < 0 ? nullptr : qobject_cast<QToolButton*>(group_->button(kind));
}
