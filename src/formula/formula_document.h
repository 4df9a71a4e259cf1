#pragma once

#include "formula/formula_item.h"
#include "platform/color_value.h"
#include "platform/geometry.h"
#include "platform/text_lines.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum TGridMode : uint8_t { gridDot = 0, gridLine = 1 };
enum TFormulaVersion : uint8_t { fv1_0 = 0, fv1_1 = 1 };

// How reading one six-line item record ended.
enum class ItemReadResult {
    Read,       // the record was complete
    Missing,    // the text ended before the record did; nothing was read
    Malformed,  // a field could not be read; the record must be discarded
};

// The model of one formula: the items in drawing order, the selection, the grid, the
// colours, the font names that text items refer to and the copy buffer.
class TmFormula {
public:
    TmFormula();
    ~TmFormula();
    TmFormula(const TmFormula&) = delete;
    TmFormula& operator=(const TmFormula&) = delete;

    // Grid steps below 1 are taken as 1: drawing steps by them and snapping divides by them.
    int32_t Gridx() const { return gridx_; }
    void SetGridx(int32_t step);
    int32_t Gridy() const { return gridy_; }
    void SetGridy(int32_t step);
    bool GridVisible() const { return gridVisible_; }
    void SetGridVisible(bool visible) { gridVisible_ = visible; }
    TGridMode GridMode() const { return gridMode_; }
    void SetGridMode(TGridMode mode) { gridMode_ = mode; }
    bool SnapToGrid() const { return snapToGrid_; }
    void SetSnapToGrid(bool snap) { snapToGrid_ = snap; }
    TFormulaVersion FormulaVersion() const { return formulaVersion_; }
    void SetFormulaVersion(TFormulaVersion version) { formulaVersion_ = version; }
    ColorValue ColorBk() const { return colorBk_; }
    void SetColorBk(ColorValue color) { colorBk_ = color; }
    ColorValue ColorGrid() const { return colorGrid_; }
    void SetColorGrid(ColorValue color) { colorGrid_ = color; }

    // -1 nothing selected, 0 a group selection (the Selected flags tell), k the k-th item.
    int32_t SelIndex() const { return selIndex_; }
    TFormulaItem* Current() const { return current_; }
    std::vector<std::string>& Fonts() { return fonts_; }
    const std::vector<std::string>& Fonts() const { return fonts_; }
    TextLines& Buffer() { return buffer_; }
    bool Exporting() const { return exporting_; }

    int ItemCount() const { return static_cast<int>(items_.size()); }
    TFormulaItem* GetItem(int position) const;
    bool IsSelected(int position) const;
    void AddItem(std::unique_ptr<TFormulaItem> item);
    void DeleteItem(int position);
    void Clear();

    void SetSelIndex(int32_t k);
    bool MakeCurrent(int position);
    void SelectNext();
    void SelectPrev();
    void BringToFront(int position);
    void SendToBack(int position);

    static void InitItemDefaults(TFormulaItem& item);
    static void InitNewItem(TFormulaItem& item, int32_t x, int32_t y, uint8_t kind);
    static std::unique_ptr<TFormulaItem> InitNewItem(int32_t x, int32_t y, uint8_t kind);

    TRect SnapRect(const TRect& rect) const;
    bool HasFrame() const;
    int SelectedCount() const;
    bool IsMultiColored() const;

    // The formula text: a header, the grid, the font names and a record per item.
    int SaveToStrings(TextLines& lines) const;
    int WriteToStrings(TextLines& lines) const;
    int LoadFromStrings(const TextLines& lines);
    // Appends the items of lines; the count of records read, 0 for a text of fewer than
    // two lines, -1 when a malformed field stopped the reading.
    int ReadFromStrings(const TextLines& lines);
    bool WriteItem(const TFormulaItem* item, TextLines& lines) const;
    // index is the position of an "%Item" line; a complete record moves it to the record's last line.
    ItemReadResult ReadItem(const TextLines& lines, TFormulaItem& item, size_t& index) const;

private:
    bool IsSingleSelection() const;
    bool ReadProperties(const TextLines& lines, size_t& index);
    void NoteReadSelection(const TFormulaItem& item);

    int32_t gridx_ = 10;
    int32_t gridy_ = 10;
    bool gridVisible_ = false;
    TGridMode gridMode_ = gridDot;
    bool snapToGrid_ = false;
    TFormulaVersion formulaVersion_ = fv1_0;
    ColorValue colorBk_ = SystemColor(5);
    ColorValue colorGrid_ = SystemColor(17);

    std::vector<std::unique_ptr<TFormulaItem>> items_;
    int32_t selIndex_ = -1;
    TFormulaItem* current_ = nullptr;
    std::vector<std::string> fonts_;
    TextLines buffer_;
    bool exporting_ = false;
};
