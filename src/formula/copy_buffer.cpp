// Cut, copy, paste and duplicate through six-line item records.
#include "formula/formula_document.h"

#include <algorithm>

namespace {

constexpr int32_t kPasteShift = 5;

}  // namespace

void TmFormula::WriteRecord(const TFormulaItem& item, TextLines& lines, RecordSource& source) const
{
    WriteItem(&item, lines);
    source.Signs.push_back(item.Kind == fkUser && item.Sign ? std::make_unique<TLibItem>(*item.Sign) : nullptr);
}

// The single selected item, or every selected item in list order.
void TmFormula::WriteSelection(TextLines& lines, RecordSource& source) const
{
    source = RecordSource{formulaVersion_, fonts_, {}};
    if (selIndex_ >= 1) {
        if (const TFormulaItem* item = GetItem(selIndex_ - 1))
            WriteRecord(*item, lines, source);
        return;
    }
    for (const auto& item : items_) {
        if (item->Selected)
            WriteRecord(*item, lines, source);
    }
}

void TmFormula::CopySelection(bool cut)
{
    if (selIndex_ < 0)
        return;
    buffer_.clear();
    WriteSelection(buffer_, bufferSource_);
    if (cut)
        DeleteSelection();
}

void TmFormula::DeleteSelection()
{
    if (selIndex_ < 0)
        return;
    const TFormulaItem* single = selIndex_ >= 1 ? GetItem(selIndex_ - 1) : nullptr;
    const bool group = selIndex_ == 0;
    std::vector<TRect> removed;
    std::erase_if(items_, [&](const auto& item) {
        const bool goes = group ? item->Selected : item.get() == single;
        if (goes)
            removed.push_back(item->Rect);
        return goes;
    });
    selIndex_ = -1;
    current_ = nullptr;
    ItemsChanged();
    RepaintAreas(removed);
}

void TmFormula::Paste() { PasteRecords(buffer_, bufferSource_); }

void TmFormula::Duplicate()
{
    if (selIndex_ < 0)
        return;
    TextLines lines;
    RecordSource source;
    WriteSelection(lines, source);
    PasteRecords(lines, source);
}

void TmFormula::PasteRecords(const TextLines& lines, const RecordSource& source)
{
    DeselectAll();
    std::vector<TRect> pasted;
    size_t record = 0;
    for (size_t index = 0; index + 1 < lines.size(); ++index, ++record) {
        auto item = std::make_unique<TFormulaItem>();
        InitItemDefaults(*item);
        if (ReadItem(lines, *item, index, source.Version) != ItemReadResult::Read)
            break;
        AdoptRecord(*item, source, record);
        for (const auto& held : items_) {
            if (held->Rect == item->Rect)
                item->Rect = OffsetRect(item->Rect, kPasteShift, kPasteShift);
        }
        item->Selected = true;
        pasted.push_back(item->Rect);
        items_.push_back(std::move(item));
    }
    if (pasted.empty())
        return;
    ItemsChanged();
    selIndex_ = pasted.size() == 1 ? ItemCount() : 0;
    current_ = items_.back().get();
    RepaintAreas(pasted);
}

// A record names its font by position in the list of the formula it came from, and its user
// sign only by name: both are taken over from that formula, so the copy looks as the original.
void TmFormula::AdoptRecord(TFormulaItem& item, const RecordSource& source, size_t record)
{
    if (item.FontIndex >= 0 && static_cast<size_t>(item.FontIndex) < source.Fonts.size()) {
        const std::string& name = source.Fonts[static_cast<size_t>(item.FontIndex)];
        auto found = std::find(fonts_.begin(), fonts_.end(), name);
        if (found == fonts_.end()) {
            fonts_.push_back(name);
            found = fonts_.end() - 1;
        }
        item.FontIndex = static_cast<int32_t>(found - fonts_.begin());
        if (fonts_.size() > 2)
            formulaVersion_ = fv1_1;
    }
    if (item.Kind == fkUser && item.Sign && record < source.Signs.size()) {
        const std::unique_ptr<TLibItem>& sign = source.Signs[record];
        if (sign && sign->Name == item.Sign->Name)
            *item.Sign = *sign;
    }
}
