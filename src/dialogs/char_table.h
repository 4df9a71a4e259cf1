#pragma once

#include <QTableWidget>

#include <functional>

// The character table: 16 x 16 cells, the cell in column c and row r showing the character of
// code 16 r + c as it draws in the table's font (the Symbol encoding in "Symbol", TeX's positions
// in TeX's byte fonts; blank for a byte that draws nothing). Double-clicking
// a cell, or Space, picks the code of the selection's top-left cell.
// A screen reader names each cell by its character and code.
class TCharTable : public QTableWidget {
public:
    static constexpr int kSide = 16;

    explicit TCharTable(QWidget* parent);

    const QString& FontName() const { return fontName_; }
    void SetFontName(const QString& name);
    void SetOnPick(std::function<void(int code)> pick) { pick_ = std::move(pick); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The code of the selection's top-left cell; -1 without a selection.
    int SelectedCode() const;
    void FillCells();
    void Pick();

    QString fontName_;
    std::function<void(int)> pick_;
};
