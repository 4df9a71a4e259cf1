/*
 * Lays a TeX formula out, recognises the resulting items as a formula again, writes that as TeX
 * and lays it out a second time, then compares the two sets of items. Both layouts use the same
 * options, so any difference comes from the reading or the writing. Items are reduced to sorted
 * keys first, so their order in a fragment plays no part.
 */
#include "round_trip.h"

#include "mathtree/tex_writer.h"
#include "recognise/recogniser.h"
#include "tex/tex_layout.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

using ItemKey = std::tuple<int32_t, int32_t, int32_t, int32_t, int, std::string, std::string, int32_t, bool, bool,
                           ColorValue, std::string>;

// The font goes in by name, because the same font may have a different index in each fragment.
// Only text and symbol items have their font index looked up; the others get an empty name.
std::vector<ItemKey> Keys(const TFormulaFragment& fragment)
{
    std::vector<ItemKey> keys;
    for (const auto& item : fragment.Items) {
        const bool text = item->Kind == fkText || item->Kind == fkSymbol;
        const std::string font = text ? fragment.Fonts.at(static_cast<size_t>(item->FontIndex)) : std::string();
        keys.emplace_back(item->Rect.Left, item->Rect.Top, item->Rect.Right, item->Rect.Bottom, int(item->Kind),
                          item->Text, font, item->FontSize, item->Bold, item->Italic, item->Color,
                          item->Sign ? item->Sign->Name : std::string());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string KeyText(const ItemKey& k)
{
    std::ostringstream out;
    out << "kind " << std::get<4>(k) << " '" << std::get<5>(k) << "' " << std::get<6>(k) << ' ' << std::get<7>(k)
        << (std::get<8>(k) ? " bold" : "") << (std::get<9>(k) ? " italic" : "") << " colour " << std::get<10>(k)
        << " at " << std::get<0>(k) << ',' << std::get<1>(k) << ',' << std::get<2>(k) << ',' << std::get<3>(k);
    return out.str();
}

// Both key lists are sorted, as set_difference requires. Repeats count: two equal items against
// one leave one in onlyA.
std::string Compare(const TFormulaFragment& a, const TFormulaFragment& b)
{
    const std::vector<ItemKey> ka = Keys(a);
    const std::vector<ItemKey> kb = Keys(b);
    if (ka == kb)
        return {};
    std::vector<ItemKey> onlyA;
    std::vector<ItemKey> onlyB;
    std::set_difference(ka.begin(), ka.end(), kb.begin(), kb.end(), std::back_inserter(onlyA));
    std::set_difference(kb.begin(), kb.end(), ka.begin(), ka.end(), std::back_inserter(onlyB));
    std::string text = std::to_string(ka.size()) + " items against " + std::to_string(kb.size());
    if (!onlyA.empty())
        text += "; first lost: " + KeyText(onlyA.front());
    if (!onlyB.empty())
        text += "; first new: " + KeyText(onlyB.front());
    return text;
}

}  // namespace

RoundTrip TryRoundTrip(std::string_view tex, TexLook look, const SignList* signs)
{
    RoundTrip trip;
    const TexLayoutOptions options{12, true, signs, look};
    auto first = LayoutTex(tex, options);
    const auto* original = std::get_if<TFormulaFragment>(&first);
    // LaidOut stays false and Difference stays empty here, so a caller must look at LaidOut before
    // it reads an empty Difference as success.
    if (original == nullptr)
        return trip;
    trip.LaidOut = true;
    // These pointers borrow from the first fragment, which must outlive the recognition.
    std::vector<const TFormulaItem*> items;
    for (const auto& item : original->Items)
        items.push_back(item.get());
    trip.Written = WriteTex(RecogniseItems(items, original->Fonts));
    auto second = LayoutTex(trip.Written, options);
    if (const auto* error = std::get_if<TexError>(&second)) {
        trip.Difference = "does not lay out: " + TexErrorMessage(*error);
        return trip;
    }
    trip.Difference = Compare(*original, std::get<TFormulaFragment>(second));
    return trip;
}

// A file that cannot be opened gives an empty list.
std::vector<std::string> FormulaLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#'))
            lines.push_back(line);
    }
    return lines;
}
