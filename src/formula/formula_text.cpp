// The formula text: the lines that formula files, the host link and the copy buffer share.
#include "formula/formula_document.h"
#include "formula/formula_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kHeadTag = "%HEAD";
constexpr std::string_view kPropTag = "%PROP";
constexpr std::string_view kItemTag = "%Item";
constexpr std::string_view kVersionMark = "ersion:";
constexpr size_t kItemRecordLines = 6;

// Builds one underscore-ended line and appends it to the list when the statement ends.
// Fields gather in a small buffer first: most lines are a few numbers, and saving a large
// formula is mostly this formatting.
class FieldLine {
public:
    explicit FieldLine(TextLines& lines) : lines_(lines) {}
    ~FieldLine()
    {
        std::string& text = lines_.OpenLine();
        text.append(buffer_, end_);
        lines_.CloseLine();
    }
    FieldLine(const FieldLine&) = delete;
    FieldLine& operator=(const FieldLine&) = delete;

    FieldLine& Int(int32_t value)
    {
        Reserve(12);
        end_ = std::to_chars(end_, buffer_ + sizeof buffer_, value).ptr;
        *end_++ = '_';
        return *this;
    }
    FieldLine& Str(std::string_view text)
    {
        if (text.size() + 1 > Free()) {
            Flush();
            lines_.OpenLine().append(text);
        } else {
            end_ = std::copy(text.begin(), text.end(), end_);
        }
        *end_++ = '_';
        return *this;
    }
    FieldLine& Flag(bool flag)
    {
        Reserve(2);
        *end_++ = flag ? 'T' : 'F';
        *end_++ = '_';
        return *this;
    }

private:
    size_t Free() const { return static_cast<size_t>(buffer_ + sizeof buffer_ - end_); }
    void Reserve(size_t bytes)
    {
        if (Free() < bytes)
            Flush();
    }
    void Flush()
    {
        lines_.OpenLine().append(buffer_, end_);
        end_ = buffer_;
    }

    TextLines& lines_;
    char buffer_[96];
    char* end_ = buffer_;
};

bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

size_t CountDigits(std::string_view text, size_t pos)
{
    size_t n = 0;
    while (pos + n < text.size() && text[pos + n] >= '0' && text[pos + n] <= '9')
        ++n;
    return n;
}

// A plain decimal number with "." as the point and an optional exponent; nothing else.
std::optional<double> ParseDecimalNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    size_t pos = (!text.empty() && text.front() == '-') ? 1 : 0;
    size_t digits = CountDigits(text, pos);
    pos += digits;
    if (pos < text.size() && text[pos] == '.') {
        const size_t fraction = CountDigits(text, pos + 1);
        digits += fraction;
        pos += 1 + fraction;
    }
    if (digits == 0)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t exp = pos + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-'))
            ++exp;
        const size_t expDigits = CountDigits(text, exp);
        if (expDigits == 0)
            return std::nullopt;
        pos = exp + expDigits;
    }
    if (pos != text.size())
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

TFormulaVersion VersionOfLine(std::string_view line)
{
    double number = 1.0;
    const size_t mark = line.find(kVersionMark);
    if (mark != std::string_view::npos) {
        const std::string_view rest = line.substr(mark + kVersionMark.size(), 255);
        number = ParseDecimalNumber(Trim(rest)).value_or(1.0);
    }
    const double tenths = std::trunc(number * 10);
    return tenths == 11 ? fv1_1 : fv1_0;
}

// A user-sign item stores the name of its sign where other items store their text.
std::string_view RecordText(const TFormulaItem& item)
{
    if (item.Kind != fkUser)
        return item.Text;
    return item.Sign ? std::string_view(item.Sign->Name) : std::string_view();
}

ColorValue ColorFromBytes(int32_t red, int32_t green, int32_t blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

}  // namespace

int TmFormula::SaveToStrings(TextLines& lines) const
{
    lines.clear();
    return WriteToStrings(lines);
}

int TmFormula::WriteToStrings(TextLines& lines) const
{
    if (items_.empty())
        return 0;
    lines.reserve(lines.size() + 5 + fonts_.size() + items_.size() * kItemRecordLines,
                  lines.Bytes().size() + 80 + items_.size() * 64);
    lines.push_back(kHeadTag);
    lines.push_back(formulaVersion_ == fv1_1 ? "Nimbrosa Formula version: 1.10" : "Nimbrosa Formula version: 1.00");
    lines.push_back("WorkFile");
    lines.push_back(kPropTag);
    FieldLine(lines).Int(gridx_).Int(gridy_).Flag(gridVisible_);
    for (const std::string& font : fonts_)
        FieldLine(lines).Str(font);
    for (const auto& item : items_)
        WriteItem(item.get(), lines);
    return ItemCount();
}

bool TmFormula::WriteItem(const TFormulaItem* item, TextLines& lines) const
{
    if (!item)
        return false;
    lines.push_back(kItemTag);
    FieldLine(lines).Int(item->Kind);
    FieldLine(lines).Int(item->Rect.Left).Int(item->Rect.Top).Int(item->Rect.Right).Int(item->Rect.Bottom);
    FieldLine(lines).Str(RecordText(*item));
    {
        FieldLine fonts(lines);
        if (formulaVersion_ == fv1_1)
            fonts.Int(item->FontIndex);
        fonts.Int(item->FontSize).Flag(item->Bold).Flag(item->Italic).Flag(item->Selected);
    }
    FieldLine(lines).Int(item->Color & 0xFF).Int((item->Color >> 8) & 0xFF).Int((item->Color >> 16) & 0xFF);
    return true;
}

int TmFormula::LoadFromStrings(const TextLines& lines)
{
    Clear();
    return ReadFromStrings(lines);
}

int TmFormula::ReadFromStrings(const TextLines& lines)
{
    if (lines.size() < 2)
        return 0;
    formulaVersion_ = VersionOfLine(lines[1]);
    ItemsChanged();
    int count = 0;
    bool failed = false;
    for (size_t index = 2; index < lines.size() && !failed; ++index) {
        const std::string_view line = lines[index];
        if (line == kPropTag) {
            failed = !ReadProperties(lines, index);
        } else if (line == kItemTag) {
            auto item = std::make_unique<TFormulaItem>();
            failed = ReadItem(lines, *item, index) == ItemReadResult::Malformed;
            if (!failed) {
                items_.push_back(std::move(item));
                NoteReadSelection(*items_.back());
                ++count;
            }
        }
    }
    if (selIndex_ >= 1 && selIndex_ <= ItemCount())
        current_ = items_[static_cast<size_t>(selIndex_ - 1)].get();
    return failed ? -1 : count;
}

// Reads the grid line and the font names after a "%PROP" line; index ends on the last of them.
bool TmFormula::ReadProperties(const TextLines& lines, size_t& index)
{
    if (index + 1 >= lines.size())
        return false;
    const std::string_view grid = lines[++index];
    size_t pos = 0;
    SetGridx(ReadIntField(grid, pos));
    SetGridy(ReadIntField(grid, pos));
    const std::optional<bool> visible = ReadFlagField(grid, pos);
    if (!visible)
        return false;
    gridVisible_ = *visible;
    fonts_.clear();
    while (index + 1 < lines.size() && !lines[index + 1].starts_with('%')) {
        const std::string_view font = lines[++index];
        if (font.empty())
            return false;
        pos = 0;
        fonts_.emplace_back(ReadStrField(font, pos));
    }
    return true;
}

void TmFormula::NoteReadSelection(const TFormulaItem& item)
{
    if (!item.Selected)
        return;
    if (selIndex_ < 0)
        selIndex_ = ItemCount();
    else if (selIndex_ > 0)
        selIndex_ = 0;
}

ItemReadResult TmFormula::ReadItem(const TextLines& lines, TFormulaItem& item, size_t& index) const
{
    return ReadItem(lines, item, index, formulaVersion_);
}

ItemReadResult TmFormula::ReadItem(const TextLines& lines, TFormulaItem& item, size_t& index,
                                   TFormulaVersion version) const
{
    if (lines.size() < index + kItemRecordLines)
        return ItemReadResult::Missing;
    size_t pos = 0;
    item.Kind = static_cast<uint8_t>(ReadIntField(lines[index + 1], pos) & 0xFF);
    const std::string_view rect = lines[index + 2];
    pos = 0;
    item.Rect.Left = ReadIntField(rect, pos);
    item.Rect.Top = ReadIntField(rect, pos);
    item.Rect.Right = ReadIntField(rect, pos);
    item.Rect.Bottom = ReadIntField(rect, pos);
    pos = 0;
    const std::string_view text = ReadStrField(lines[index + 3], pos);
    if (item.Kind == fkUser) {
        item.Sign = std::make_unique<TLibItem>();
        item.Sign->Name = text;
    } else {
        item.Text = text;
    }
    const std::string_view font = lines[index + 4];
    pos = 0;
    if (version == fv1_1)
        item.FontIndex = ReadIntField(font, pos);
    else
        item.FontIndex = item.Kind == fkSymbol ? 1 : 0;
    item.FontSize = ReadIntField(font, pos);
    const std::optional<bool> bold = ReadFlagField(font, pos);
    const std::optional<bool> italic = bold ? ReadFlagField(font, pos) : std::nullopt;
    const std::optional<bool> selected = italic ? ReadFlagField(font, pos) : std::nullopt;
    if (!selected)
        return ItemReadResult::Malformed;
    item.Bold = *bold;
    item.Italic = *italic;
    item.Selected = *selected;
    const std::string_view color = lines[index + 5];
    pos = 0;
    const int32_t red = ReadIntField(color, pos);
    const int32_t green = ReadIntField(color, pos);
    const int32_t blue = ReadIntField(color, pos);
    item.Color = ColorFromBytes(red, green, blue);
    index += 5;
    return ItemReadResult::Read;
}
