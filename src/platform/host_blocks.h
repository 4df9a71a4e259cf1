#pragma once

#include "platform/shared_block.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The blocks of the host link, as the editor and any host agree on them: four named
// shared-memory blocks, each named by a prefix and the link's number in decimal
// ("TOVIRA_SHARED_STR_12"), created by the host before it starts the editor.
enum class THostBlock { Info, Data, Text, Command };

inline constexpr THostBlock kHostBlocks[] = {THostBlock::Info, THostBlock::Data, THostBlock::Text, THostBlock::Command};

std::string HostBlockName(THostBlock block, int32_t id);
size_t HostBlockSize(THostBlock block);

// Information block: bit value 2 of this byte lets the colour dialog be confirmed.
inline constexpr size_t kColourOkOffset = 901;
inline constexpr uint8_t kColourOkBit = 2;
// Information block: a non-zero byte here has colours copied within the colour dialog.
inline constexpr size_t kInternalTransferOffset = 2337;

// The text block holds one zero-terminated 8-bit text: the formula, both ways.
// Its text: up to the first zero byte, and never past the block when there is none.
std::string_view HostTextOf(std::span<const uint8_t> block);
// The text of the block read whole; none when the block is absent or the object no longer holds it.
std::optional<std::string> ReadHostText(const TSharedBlock& block);
// Puts text with its terminating zero at the block's start. False, with the block untouched,
// when the two do not fit or the block cannot be written.
bool WriteHostText(TSharedBlock& block, std::string_view text);
