/*
 * Ties each block of the host link to its name and size, and moves text in and out of a block.
 * Names and sizes come from one table. Reading copies the whole block, then cuts the copy at its
 * first zero; writing sends only the text and its zero, so older bytes may remain after it.
 */
#include "platform/host_blocks.h"

#include <algorithm>
#include <vector>

namespace {

struct BlockLayout {
    const char* Prefix;
    size_t Size;
};

BlockLayout LayoutOf(THostBlock block)
{
    switch (block) {
    case THostBlock::Info: return {"TOVIRA_SHARED_INFO_", 2368};
    case THostBlock::Data: return {"TOVIRA_SHARED_DATA_", 65536};
    case THostBlock::Text: return {"TOVIRA_SHARED_STR_", 65536};
    case THostBlock::Command: return {"TOVIRA_SHARED_COMM_", 2056};
    }
    return {"", 0};
}

}  // namespace

std::string HostBlockName(THostBlock block, int32_t id) { return LayoutOf(block).Prefix + std::to_string(id); }

size_t HostBlockSize(THostBlock block) { return LayoutOf(block).Size; }

std::string_view HostTextOf(std::span<const uint8_t> block)
{
    const auto end = std::find(block.begin(), block.end(), uint8_t{0});
    return {reinterpret_cast<const char*>(block.data()), static_cast<size_t>(end - block.begin())};
}

std::optional<std::string> ReadHostText(const TSharedBlock& block)
{
    std::vector<uint8_t> bytes(block.Size());
    if (!block.Read(0, bytes))
        return std::nullopt;
    return std::string(HostTextOf(bytes));
}

bool WriteHostText(TSharedBlock& block, std::string_view text)
{
    // The zero needs a byte too, so a 65536-byte block takes at most 65535 bytes of text.
    if (text.size() >= block.Size())
        return false;
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return block.Write(0, bytes);
}
