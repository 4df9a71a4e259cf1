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
    ReportChangedAreas(removed);
}

void TmFormula::Paste() { PasteRecords(buffer_, bufferSource_); }

void TmFormula::Duplicate()
{
    if (selIndex_ >= 0)
        PasteFragment(SelectionFragment());
}

void TmFormula::PasteRecords(const TextLines& lines, const RecordSource& source)
{
    PasteFragment(ReadFragment(lines, source));
}

TFormulaFragment TmFormula::SelectionFragment() const
{
    TextLines lines;
    RecordSource source;
    WriteSelection(lines, source);
    return ReadFragment(lines, source);
}

// Each copy moves by the shift while its box equals that of an item already there, the copies
// before it included, so that it shows beside its original.
void TmFormula::PasteFragment(TFormulaFragment fragment)
{
    for (auto copy = fragment.Items.begin(); copy != fragment.Items.end(); ++copy) {
        TRect& rect = (*copy)->Rect;
        for (const auto& held : items_) {
            if (held->Rect == rect)
                rect = OffsetRect(rect, kPasteShift, kPasteShift);
        }
        for (auto earlier = fragment.Items.begin(); earlier != copy; ++earlier) {
            if ((*earlier)->Rect == rect)
                rect = OffsetRect(rect, kPasteShift, kPasteShift);
        }
    }
    InsertFragment(std::move(fragment));
}

// A record names its user sign only by name: the sign is taken over from the formula the record
// came from, so the copy looks as the original.
TFormulaFragment TmFormula::ReadFragment(const TextLines& lines, const RecordSource& source) const
{
    TFormulaFragment fragment{source.Fonts, {}};
    size_t record = 0;
    for (size_t index = 0; index + 1 < lines.size(); ++index, ++record) {
        auto item = std::make_unique<TFormulaItem>();
        InitItemDefaults(*item);
        if (ReadItem(lines, *item, index, source.Version) != ItemReadResult::Read)
            break;
        if (item->Kind == fkUser && item->Sign && record < source.Signs.size()) {
            const std::unique_ptr<TLibItem>& sign = source.Signs[record];
            if (sign && sign->Name == item->Sign->Name)
                *item->Sign = *sign;
        }
        fragment.Items.push_back(std::move(item));
    }
    return fragment;
}

int TmFormula::InsertFragment(TFormulaFragment fragment)
{
    DeselectAll();
    if (fragment.Items.empty())
        return 0;
    std::vector<TRect> added;
    for (auto& item : fragment.Items) {
        if (item->FontIndex >= 0 && static_cast<size_t>(item->FontIndex) < fragment.Fonts.size())
            item->FontIndex = AdoptFont(fragment.Fonts[static_cast<size_t>(item->FontIndex)]);
        item->Selected = true;
        added.push_back(item->Rect);
        items_.push_back(std::move(item));
    }
    ItemsChanged();
    selIndex_ = added.size() == 1 ? ItemCount() : 0;
    current_ = items_.back().get();
    ReportChangedAreas(added);
    return static_cast<int>(added.size());
}

// Fonts are found by name; a formula with more than the two first fonts needs the newer version.
int32_t TmFormula::AdoptFont(const std::string& name)
{
    auto found = std::find(fonts_.begin(), fonts_.end(), name);
    if (found == fonts_.end()) {
        fonts_.push_back(name);
        found = fonts_.end() - 1;
    }
    if (fonts_.size() > 2)
        formulaVersion_ = fv1_1;
    return static_cast<int32_t>(found - fonts_.begin());
}
