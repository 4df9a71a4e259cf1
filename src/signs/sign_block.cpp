// The text form of one user sign, a sign block.
#include "platform/text_lines_writer.h"
#include "signs/lib_item.h"
#include "signs/line_tokenizer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace {

// to_chars writes no terminating null, so the end comes from its result. The longest value takes
// 11 characters, which fits the buffer.
void AppendNumber(std::string& line, int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    line.append(buffer, result.ptr);
    line += '_';
}

// Eight hexadecimal digits after a dollar sign: 255 becomes $000000FF_.
void AppendColor(std::string& line, ColorValue color)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%08X_", static_cast<uint32_t>(color));
    line += buffer;
}

// The kind line comes first because the reader opens a region on it and ignores other region lines
// until then; RX comes last because only that line adds the region to the sign.
void AppendRegion(TextLinesWriter& out, const TLibRegion& region)
{
    out.AppendLine(region.RegionKind == rkOpen ? "RO_" : "RC_");
    std::string line = "RP_";
    AppendNumber(line, region.Pen.Style);
    AppendNumber(line, region.Pen.Width);
    AppendColor(line, region.Pen.Color);
    out.AppendLine(line);
    line = "RB_";
    AppendNumber(line, region.Brush.Style);
    AppendColor(line, region.Brush.Color);
    out.AppendLine(line);
    for (const LibPoint& point : region.Points) {
        // A vertex of another kind has no tag of its own and is left out.
        if (point.PointKind != pkLine && point.PointKind != pkSkip)
            continue;
        line = point.PointKind == pkLine ? "PL_" : "PA_";
        AppendNumber(line, point.X);
        AppendNumber(line, point.Y);
        out.AppendLine(line);
    }
    out.AppendLine("RX_");
}

// The reader strips one quote mark from each end of a name, so a name that begins or ends
// with one is written between apostrophes to come back whole.
std::string QuotedName(const std::string& name)
{
    const auto isQuote = [](char c) { return c == '#' || c == '\''; };
    // The name 'A is written as ''A', and taking one mark off each end gives 'A again.
    if (!name.empty() && (isQuote(name.front()) || isQuote(name.back())))
        return "'" + name + "'";
    return name;
}

// Applies one region line of a block to the region being read.
void ReadRegionLine(TLibItem& sign, std::optional<TLibRegion>& open, TpLoader& loader)
{
    const std::string_view tag = loader.NextToken();
    if (tag == "RO" || tag == "RC") {
        // Starts from a fresh region, so one that never reached its RX line is dropped here.
        open.emplace();
        open->RegionKind = tag == "RO" ? rkOpen : rkClosed;
        return;
    }
    if (!open)
        return;
    if (tag == "RP") {
        open->Pen.Style = loader.NextInt();
        open->Pen.Width = loader.NextInt();
        open->Pen.Color = loader.NextInt();
    } else if (tag == "RB") {
        open->Brush.Style = loader.NextInt();
        open->Brush.Color = loader.NextInt();
    } else if (tag == "PL" || tag == "PA") {
        const int32_t x = loader.NextInt();
        const int32_t y = loader.NextInt();
        open->Points.push_back({x, y, tag == "PL" ? pkLine : pkSkip});
    } else if (tag == "RX") {
        // After the reset, further lines are ignored until the next RO or RC.
        sign.AddRegion(*open);
        open.reset();
    }
}

}  // namespace

void TLibItem::ToStringList(TextLines& lines) const
{
    lines.clear();
    AppendToStringList(lines);
}

void TLibItem::AppendToStringList(TextLines& lines) const
{
    TextLinesWriter out(lines);
    AppendToStringList(out);
}

void TLibItem::AppendToStringList(TextLinesWriter& out) const
{
    out.AppendLine(kSignBlockTag);
    // The reader finds name and size by their place after the tag, so these lines must keep this
    // order. The separator also keeps a sign named %USER from looking like a tag line.
    out.AppendLine(QuotedName(Name) + "_");
    std::string size;
    AppendNumber(size, Width);
    AppendNumber(size, Height);
    out.AppendLine(size);
    for (const TLibRegion& region : Regions) {
        if (region.RegionKind == rkOpen || region.RegionKind == rkClosed)
            AppendRegion(out, region);
    }
}

// Fills Name, Width and Height from the two lines after the tag and passes the rest to
// ReadRegionLine. A block cut short keeps whatever was read before the cut.
void TLibItem::FromStringList(const TextLines& lines, size_t& index, size_t end)
{
    // Brings the default npos, or an end past the list, down to the list's size.
    end = std::min(end, lines.size());
    TpLoader loader('_');
    std::optional<TLibRegion> open;  // a region still open when the block ends is dropped
    bool metBlockTag = false;
    while (index < end) {
        if (lines[index] == kSignBlockTag) {
            ++index;
            // A second tag met here stops the reading with index already past it. A caller reading
            // block after block passes that tag's line as end, as ReadSignLibrary does, so the tag
            // is still there for the next call.
            if (metBlockTag)
                return;
            metBlockTag = true;
            if (index >= end)
                return;
            loader.SetText(lines[index++]);
            Name = loader.NextToken();
            if (index >= end)
                return;
            loader.SetText(lines[index++]);
            Width = loader.NextInt();
            Height = loader.NextInt();
            if (index >= end)
                return;
        }
        loader.SetText(lines[index++]);
        ReadRegionLine(*this, open, loader);
    }
}
