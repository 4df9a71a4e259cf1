#pragma once

#include "formula/formula_fragment.h"
#include "formula/formula_item.h"
#include "formula/item_index.h"
#include "platform/canvas.h"
#include "platform/color_value.h"
#include "platform/geometry.h"
#include "platform/text_lines.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class TextLinesWriter;

enum TGridMode : uint8_t { gridDot = 0, gridLine = 1 };
enum TFormulaVersion : uint8_t { fv1_0 = 0, fv1_1 = 1 };

// How reading one six-line item record ended.
enum class ItemReadResult {
    Read,       // the record was complete
    Missing,    // the text ended before the record did; nothing was read
    Malformed,  // a field could not be read; the record must be discarded
};

// What a drawing of the sheet shows besides the items; pictures of the formula show the items only.
struct TDrawOptions {
    bool Background = true;      // the sheet's colour behind the items
    bool Grid = true;            // the grid, when the formula shows it
    bool SelectionMarks = true;  // the dotted box around each selected item
    bool Frames = true;          // the bounding frames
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
    // Told the sheet areas whose look the document's operations changed (a box moved, the
    // selection changed, a cut or a paste), so that whoever shows the sheet draws them anew.
    // Text and pens changed through GetItem are the changer's to report.
    void SetAreaChanged(std::function<void(const TRect&)> report) { areaChanged_ = std::move(report); }

    int ItemCount() const { return static_cast<int>(items_.size()); }
    // Repaints find items through an index that the document's own operations keep current;
    // move items with SetItemRect, or call ItemsChanged after changing rects through GetItem.
    TFormulaItem* GetItem(int position) const;
    void SetItemRect(int position, const TRect& rect);
    void SetItemRect(TFormulaItem& item, const TRect& rect);
    void ItemsChanged()
    {
        indexStale_ = true;
        scannedSinceChange_ = false;
        ++revision_;
    }
    // Changes whenever items are added, removed or reordered or the selection changes, but not
    // when items only move: a drag can keep what it learnt about the selection.
    uint64_t Revision() const { return revision_; }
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
    static void InitNewItem(TFormulaItem& item, int32_t x, int32_t y, TFormulaKind kind);
    static std::unique_ptr<TFormulaItem> InitNewItem(int32_t x, int32_t y, TFormulaKind kind);

    // Hit testing and selection. Where the look of items changes, the areas are reported.
    // The position of the topmost item whose box holds the point, or -1.
    int HitTest(int32_t x, int32_t y) const;
    // Selects every item as a group, repainting nothing; the number of items.
    int SelectAll();
    void DeselectAll();
    void SetSelected(int position, bool selected);
    std::vector<int> SelectedPositions() const;

    // The copy buffer: item records that outlive Clear, so they paste into another formula.
    void CopySelection(bool cut);
    // Removes the single selected item, or every selected item of a group.
    void DeleteSelection();
    // Appends the buffer's items as the new selection, each moved by (5, 5) while its box
    // equals that of an item already there.
    void Paste();
    // Pastes copies of the selection without touching the buffer.
    void Duplicate();
    // Copies of the selected items, as Duplicate pastes them.
    TFormulaFragment SelectionFragment() const;
    // Appends the fragment's items as Paste appends the buffer's, moved apart from equal boxes.
    void PasteFragment(TFormulaFragment fragment);
    // Appends the fragment's items as the new selection, taking over its fonts by name; the
    // number of items added.
    int InsertFragment(TFormulaFragment fragment);
    // Moves every item so that the formula starts at the sheet's corner; false when it did.
    bool Comb();
    // The font the item's text is drawn in, with the item's size, style and colour.
    TFont ItemFont(const TFormulaItem& item) const;
    // How text measures in the item's font, and the box it takes as the item's text.
    TTextMetrics MeasureText(const TFormulaItem& item, std::string_view text) const;
    TSize TextBoxSize(const TFormulaItem& item, std::string_view text) const;
    // Fits the item's box to its text, the top-left corner staying; FitTextItem only for texts.
    void FitToText(TFormulaItem& item);
    void FitTextItem(TFormulaItem& item);

    TRect SnapRect(const TRect& rect) const;
    // The rectangle around the selection and the number of selected items.
    int SelectionBounds(TRect& rect) const;
    bool CanPaste() const { return !buffer_.empty(); }
    bool HasFrame() const;
    int SelectedCount() const;
    bool IsMultiColored() const;

    // The formula text: a header, the grid, the font names and a record per item.
    int SaveToStrings(TextLines& lines) const;
    int WriteToStrings(TextLines& lines) const;
    int WriteText(TextLinesWriter& out) const;
    // The text in parts, which may be formed apart: the header up to the font names, then the
    // records of the items from first up to, not including, last. A formula without items has no text.
    void WriteHead(TextLinesWriter& out) const;
    void WriteItems(int first, int last, TextLinesWriter& out) const;
    // Whether lines are a formula text at all: none but empty lines, as an empty formula is
    // saved, or the header the formula is written with, whatever its version number. Other
    // programs' files share the extension ".frm".
    static bool IsFormulaText(const TextLines& lines);
    int LoadFromStrings(const TextLines& lines, bool* whole = nullptr);
    // Appends the items of lines; the count of records read, 0 for a text of fewer than
    // two lines, -1 when a malformed field stopped the reading. whole, when given, tells
    // whether every line was taken: not when reading stopped, when the text ended inside a
    // record, or when a line before the sign blocks belonged to no part of the formula.
    int ReadFromStrings(const TextLines& lines, bool* whole = nullptr);
    bool WriteItem(const TFormulaItem* item, TextLines& lines) const;
    // index is the position of an "%Item" line; a complete record moves it to the record's last line.
    ItemReadResult ReadItem(const TextLines& lines, TFormulaItem& item, size_t& index) const;

    // Drawing. The pen of a sign comes from the item; with standardPen false the canvas's
    // own pen style and width stay, except where a kind always sets its width.
    void DrawItem(TCanvas& canvas, const TRect& origin, TFormulaItem& item, bool selected, bool standardPen) const;
    void DrawSelectionMark(TCanvas& canvas, const TRect& box) const;
    void DrawGrid(TCanvas& canvas, int32_t offsetX, int32_t offsetY, const TRect& area) const;
    // Every item in list order over the whole area, without the repaint index: the plain drawing
    // that tests and benchmarks hold the indexed repaint against.
    void DrawUnindexedForComparison(TCanvas& canvas, const TRect& area) const;
    // Draws the content of a sheet area with the area's corner at (0, 0): the background and
    // the items on canvas, the grid and the selection marks on marks, which may be canvas itself.
    void RenderArea(TCanvas& canvas, TCanvas& marks, const TRect& area, const TDrawOptions& options = {}) const;
    void RenderArea(TCanvas& canvas, const TRect& area, const TDrawOptions& options = {}) const
    {
        RenderArea(canvas, canvas, area, options);
    }
    // Repaints one rectangle of the sheet through an off-screen bitmap of its size.
    void RedrawArea(TCanvas& canvas, const TRect& area) const;
    // Writes the area of the first bounding frame, without grid, marks and frames, as a
    // picture: mode 0 black-and-white, 1 colour, -1 colour only when IsMultiColored; a PNG
    // when the name ends in ".png", else a Windows bitmap. 0 when written, -1 otherwise.
    int ExportBitmap(const std::string& fileName, int mode) const;
    // The same, with the reason of a failure in error: an ExportError, a PictureError or the
    // system's.
    int ExportBitmap(const std::string& fileName, int mode, std::error_code& error) const;
    // The area pictures show: the box of the first bounding frame. None, with an ExportError
    // in error, without a frame or when its box is empty or larger than kMaxBitmapSide a side.
    std::optional<TRect> ExportArea(std::error_code& error) const;
    // Draws that area as pictures show it, without grid, marks and frames, its corner at (0, 0);
    // without the sheet's colour behind the items when not withBackground.
    void RenderExportArea(TCanvas& canvas, const TRect& area, bool withBackground = true) const;

    // Fits the last bounding frame around all other items with a 5-pixel margin; true when
    // the frame's box changed.
    bool SetSizeOfFrame();
    // Grows the first bounding frame, the one pictures show, to hold the selected items with
    // the same margin; true when it grew. Without a frame nothing changes.
    bool GrowFrameToSelection();
    // Adds a frame fitted around all items, beneath them, when there is none; true when one was added.
    bool EnsureFrame();
    // Where a formula goes that comes without a point of its own: inside the corner of the
    // sheet's part in view, far enough that the frame fitted around it lies on the sheet too.
    static TPoint PlaceInside(TPoint corner);

    static constexpr const char* kFallbackFont = "Times New Roman";
    static constexpr int64_t kMaxBitmapSide = 16384;

private:
    // What reading the buffer's records back needs from the formula they were copied from.
    struct RecordSource {
        TFormulaVersion Version = fv1_0;
        std::vector<std::string> Fonts;
        std::vector<std::unique_ptr<TLibItem>> Signs;  // each record's sign; none for other kinds
    };

    bool IsSingleSelection() const;
    ItemReadResult ReadItem(const TextLines& lines, TFormulaItem& item, size_t& index, TFormulaVersion version) const;
    void WriteSelection(TextLines& lines, RecordSource& source) const;
    void WriteRecord(const TFormulaItem& item, TextLines& lines, RecordSource& source) const;
    void PasteRecords(const TextLines& lines, const RecordSource& source);
    TFormulaFragment ReadFragment(const TextLines& lines, const RecordSource& source) const;
    int32_t AdoptFont(const std::string& name);
    void ReportChangedAreas(const std::vector<TRect>& areas) const;
    void DrawText(TCanvas& canvas, int64_t left, int64_t top, const TFormulaItem& item) const;
    const TItemIndex& ItemIndex() const;
    std::vector<int> ItemsMeeting(const TRect& area) const;
    int ReadLines(const TextLines& lines, bool& taken);
    bool ReadProperties(const TextLines& lines, size_t& index);
    void NoteReadSelection(const TFormulaItem& item);

    int32_t gridx_ = 10;
    int32_t gridy_ = 10;
    bool gridVisible_ = false;
    TGridMode gridMode_ = gridDot;
    bool snapToGrid_ = false;
    TFormulaVersion formulaVersion_ = fv1_0;
    // a new sheet in the desktop's colours: a window's background, its grid in the grey of text that is off
    ColorValue colorBk_ = SystemColor(kSystemWindow);
    ColorValue colorGrid_ = SystemColor(kSystemGrayText);

    std::vector<std::unique_ptr<TFormulaItem>> items_;
    int32_t selIndex_ = -1;
    TFormulaItem* current_ = nullptr;
    std::vector<std::string> fonts_;
    TextLines buffer_;
    RecordSource bufferSource_;
    std::function<void(const TRect&)> areaChanged_;
    // Rebuilt on the first query after a change, which const drawing may make.
    mutable TItemIndex index_;
    mutable bool indexStale_ = true;
    mutable bool scannedSinceChange_ = false;
    uint64_t revision_ = 0;
};
