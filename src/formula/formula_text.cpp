// The formula text: the lines that formula files, the host link and the copy buffer share.
#include "formula/formula_document.h"
#include "formula/formula_fields.h"
#include "platform/text_lines_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kHeadTag = "%HEAD";
constexpr std::string_view kPropTag = "%PROP";
constexpr std::string_view kItemTag = "%Item";
constexpr std::string_view kKindOfText = "WorkFile";
// Lacks the first letter, so it matches "Version:" as well as "version:".
constexpr std::string_view kVersionMark = "ersion:";
constexpr std::string_view kVersionLineStart = "Nimbrosa Formula version:";
// The tag, kind, box, text, font and color lines. WriteItemRecord puts them out in this order and
// ReadItem finds them by their distance from the tag, so both must change together.
constexpr size_t kItemRecordLines = 6;

// Lines of underscore-ended fields written into room taken at once, enough for kMostFields
// fields and line ends together: saving a large formula is mostly writing these.
class FieldLines {
public:
    explicit FieldLines(TextLinesWriter& out) : run_(out, kMostFields * kMostFieldBytes) {}

    FieldLines& Int(int32_t value)
    {
        run_.Int(value).Char('_');
        return *this;
    }
    FieldLines& Flag(bool flag)
    {
        run_.Char(flag ? 'T' : 'F').Char('_');
        return *this;
    }
    FieldLines& EndLine()
    {
        run_.EndLine();
        return *this;
    }

private:
    // The fullest run is in WriteFontAndColor, with 8 fields and 2 line ends. A chain that could
    // pass 16 needs a larger number here, as the room is taken once.
    static constexpr size_t kMostFields = 16;
    // The longest integer and its "_"; a flag needs less.
    static constexpr size_t kMostFieldBytes = LineRun::kMostIntBytes + 1;

    LineRun run_;
};

// A line of one text field, which may be of any length.
void WriteTextField(std::string_view text, TextLinesWriter& out)
{
    out.Append(text);
    out.Append('_');
    out.EndLine();
}

// The cast matters where char is signed: letters above 127 would be negative there and count as
// blanks.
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
    // std::from_chars takes no leading "+", so it is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // The form is checked by hand because std::from_chars would also take "inf" and "nan", and
    // would stop without an error at trailing text such as the "x" in "1.1x".
    size_t pos = (!text.empty() && text.front() == '-') ? 1 : 0;
    size_t digits = CountDigits(text, pos);
    pos += digits;
    if (pos < text.size() && text[pos] == '.') {
        const size_t fraction = CountDigits(text, pos + 1);
        digits += fraction;
        pos += 1 + fraction;
    }
    // One digit on either side of the point is enough: "1." and ".5" pass, "." and "-" do not.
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
    // A well-formed number can still be out of range for a double, such as "1e999".
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

TFormulaVersion VersionOfLine(std::string_view line)
{
    // Stays 1.0, and so gives fv1_0, when the line has no mark or no readable number after it.
    double number = 1.0;
    const size_t mark = line.find(kVersionMark);
    if (mark != std::string_view::npos) {
        const std::string_view rest = line.substr(mark + kVersionMark.size(), 255);
        number = ParseDecimalNumber(Trim(rest)).value_or(1.0);
    }
    // Just the first decimal counts: 1.10 and 1.19 both give 11 and so fv1_1, while 1.00, 1.20 and
    // 2.00 give fv1_0.
    const double tenths = std::trunc(number * 10);
    return tenths == 11 ? fv1_1 : fv1_0;
}

// A user-sign item stores the name of its sign where other items store their text.
std::string_view RecordText(const TFormulaItem& item)
{
    if (item.Kind != fkUser)
        return item.Text;
    // A user item without a sign writes an empty name; reading it back gives a sign with an empty
    // name.
    return item.Sign ? std::string_view(item.Sign->Name) : std::string_view();
}

ColorValue ColorFromBytes(int32_t red, int32_t green, int32_t blue)
{
    // Red is the lowest byte: 255, 128, 0 gives 255 + 128 * 256 = 33023. The masks keep a value
    // outside 0 to 255 from spilling into its neighbor.
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

void WriteKindAndBox(const TFormulaItem& item, TextLinesWriter& out)
{
    FieldLines fields(out);
    fields.Int(item.Kind).EndLine();
    fields.Int(item.Rect.Left).Int(item.Rect.Top).Int(item.Rect.Right).Int(item.Rect.Bottom).EndLine();
}

void WriteFontAndColor(const TFormulaItem& item, TFormulaVersion version, TextLinesWriter& out)
{
    FieldLines fields(out);
    // The older layout has no font field; ReadItem then sets the index from the kind, so both must
    // test the version alike.
    if (version == fv1_1)
        fields.Int(item.FontIndex);
    fields.Int(item.FontSize).Flag(item.Bold).Flag(item.Italic).Flag(item.Selected).EndLine();
    fields.Int(item.Color & 0xFF).Int((item.Color >> 8) & 0xFF).Int((item.Color >> 16) & 0xFF).EndLine();
}

void WriteItemRecord(const TFormulaItem& item, TFormulaVersion version, TextLinesWriter& out)
{
    out.AppendLine(kItemTag);
    WriteKindAndBox(item, out);
    WriteTextField(RecordText(item), out);
    WriteFontAndColor(item, version, out);
}

}  // namespace

int TmFormula::SaveToStrings(TextLines& lines) const
{
    // Replaces what lines held, whereas WriteToStrings does not clear them.
    lines.clear();
    return WriteToStrings(lines);
}

int TmFormula::WriteToStrings(TextLines& lines) const
{
    TextLinesWriter out(lines);
    return WriteText(out);
}

int TmFormula::WriteText(TextLinesWriter& out) const
{
    // An empty formula writes nothing, not even its head, so its grid and fonts are not in the
    // text.
    if (items_.empty())
        return 0;
    WriteHead(out);
    WriteItems(0, ItemCount(), out);
    return ItemCount();
}

void TmFormula::WriteHead(TextLinesWriter& out) const
{
    out.AppendLine(kHeadTag);
    // The reader decides the layout of the font lines from this number, so it must agree with the
    // version that WriteItems passes on.
    out.AppendLine(std::string(kVersionLineStart) + (formulaVersion_ == fv1_1 ? " 1.10" : " 1.00"));
    out.AppendLine(kKindOfText);
    out.AppendLine(kPropTag);
    FieldLines(out).Int(gridx_).Int(gridy_).Flag(gridVisible_).EndLine();
    // One line for each font, with no count: the reader takes lines as fonts until one starts with
    // "%".
    for (const std::string& font : fonts_)
        WriteTextField(font, out);
}

void TmFormula::WriteItems(int first, int last, TextLinesWriter& out) const
{
    // Without the lower limit of 0, a last below first would turn into a huge unsigned count.
    const auto count = static_cast<size_t>(std::max(last - first, 0));
    // Room for the whole run is asked for before the first record: 1000 items ask for 6000 lines.
    out.Reserve(count * kItemRecordLines, count * 64);
    for (int i = first; i < last; ++i)
        WriteItemRecord(*items_[static_cast<size_t>(i)], formulaVersion_, out);
}

bool TmFormula::WriteItem(const TFormulaItem* item, TextLines& lines) const
{
    if (!item)
        return false;
    TextLinesWriter out(lines);
    WriteItemRecord(*item, formulaVersion_, out);
    return true;
}

bool TmFormula::IsFormulaText(const TextLines& lines)
{
    if (lines.size() >= 3 && lines[0] == kHeadTag && lines[1].starts_with(kVersionLineStart) && lines[2] == kKindOfText)
        return true;
    // A text of empty lines counts as a formula, which matches WriteText giving no lines for an
    // empty one.
    for (size_t index = 0; index < lines.size(); ++index) {
        if (!lines[index].empty())
            return false;
    }
    return true;
}

int TmFormula::LoadFromStrings(const TextLines& lines, bool* whole)
{
    // ReadFromStrings does not remove the items in hand but adds behind them, so a load has to
    // clear first.
    Clear();
    return ReadFromStrings(lines, whole);
}

int TmFormula::ReadFromStrings(const TextLines& lines, bool* whole)
{
    bool taken = true;
    const int result = ReadLines(lines, taken);
    // whole needs both: no failure, and no line or record left out on the way.
    if (whole)
        *whole = taken && result >= 0;
    return result;
}

// taken turns false at a record cut short, and at a line passed over before the sign blocks,
// which follow the formula's own lines.
int TmFormula::ReadLines(const TextLines& lines, bool& taken)
{
    // Too short for a version line: nothing is read, the result is 0 and taken stays true.
    if (lines.size() < 2)
        return 0;
    // Needed before any record, since the version tells whether a font line begins with a font
    // index.
    formulaVersion_ = VersionOfLine(lines[1]);
    ItemsChanged();
    int count = 0;
    bool failed = false;
    bool inSignBlocks = false;
    // ReadProperties and ReadItem leave index on the last line they used, and the loop's step then
    // moves to the next one.
    for (size_t index = 2; index < lines.size() && !failed; ++index) {
        const std::string_view line = lines[index];
        if (line == kPropTag) {
            failed = !ReadProperties(lines, index);
        } else if (line == kItemTag) {
            auto item = std::make_unique<TFormulaItem>();
            const ItemReadResult read = ReadItem(lines, *item, index);
            // Malformed ends the loading and drops its item. A Missing record, cut short by the
            // end of the text, still adds an item with default values and is counted, but makes
            // taken false.
            failed = read == ItemReadResult::Malformed;
            taken = taken && read == ItemReadResult::Read;
            if (!failed) {
                items_.push_back(std::move(item));
                // Called after the item is in the list, because it uses ItemCount() as the item's
                // position counted from 1.
                NoteReadSelection(*items_.back());
                ++count;
            }
        } else {
            inSignBlocks = inSignBlocks || line == kSignBlockTag;
            // The kind line is accepted as the third line of the text; elsewhere it counts as a
            // line passed over.
            const bool kindLine = index == 2 && line == kKindOfText;
            taken = taken && (inSignBlocks || kindLine || line.empty());
        }
    }
    // selIndex_ counts from 1, so 3 means items_[2]; -1 (none) and 0 (a group) set no current item
    // here.
    if (selIndex_ >= 1 && selIndex_ <= ItemCount())
        current_ = items_[static_cast<size_t>(selIndex_ - 1)].get();
    // After a failure the items read so far stay in the formula, though the result is -1.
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
    // The flag is required, while a missing grid number reads as 0.
    const std::optional<bool> visible = ReadFlagField(grid, pos);
    if (!visible)
        return false;
    gridVisible_ = *visible;
    // The fonts of the text replace those in hand, so that the items' FontIndex counts in the
    // right list.
    fonts_.clear();
    while (index + 1 < lines.size() && !lines[index + 1].starts_with('%')) {
        const std::string_view font = lines[++index];
        // A font with an empty name is written as "_", so a line with nothing at all is malformed.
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
    // Goes from -1 to the position of the first selected item, then to 0 at the second and stays
    // there. With items 2 and 5 selected it runs -1, 2, 0.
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
    // index stands on the tag, and the record reaches to index + 5: of 10 lines, a tag at index 4
    // just fits and one at 5 does not.
    if (lines.size() < index + kItemRecordLines)
        return ItemReadResult::Missing;
    size_t pos = 0;
    // Keeps the low byte, so 264 reads as 8; the result need not be a named kind.
    item.Kind = static_cast<TFormulaKind>(ReadIntField(lines[index + 1], pos) & 0xFF);
    const std::string_view rect = lines[index + 2];
    pos = 0;
    item.Rect.Left = ReadIntField(rect, pos);
    item.Rect.Top = ReadIntField(rect, pos);
    item.Rect.Right = ReadIntField(rect, pos);
    item.Rect.Bottom = ReadIntField(rect, pos);
    pos = 0;
    const std::string_view text = ReadStrField(lines[index + 3], pos);
    if (item.Kind == fkUser) {
        // The sign has just its name at this point; BindSigns copies the drawing in later.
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
    // Each flag is read only if the one before it was there, so the single test of selected below
    // covers all three.
    const std::optional<bool> italic = bold ? ReadFlagField(font, pos) : std::nullopt;
    const std::optional<bool> selected = italic ? ReadFlagField(font, pos) : std::nullopt;
    // The item is partly filled by now and index has not moved; ReadLines discards the item.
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
    // Ends on the color line, from 4 to 9 for example, so that the step of the loop in ReadLines
    // reaches the line after the record.
    index += 5;
    return ItemReadResult::Read;
}
