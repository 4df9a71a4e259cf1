#pragma once

#include "platform/host_blocks.h"
#include "platform/shared_block.h"

#include <array>
#include <cstdint>
#include <string>

// The four blocks of one link number as a host creates them: fresh and zero-filled, each of its
// size. The names of the blocks created here are removed when this goes, so no block outlives
// the host; blocks of the same names that others made are never touched.
class TCreatedHostBlocks {
public:
    TCreatedHostBlocks() = default;
    TCreatedHostBlocks(const TCreatedHostBlocks&) = delete;
    TCreatedHostBlocks& operator=(const TCreatedHostBlocks&) = delete;
    ~TCreatedHostBlocks();

    // False, with the block's name and the reason in error, when one cannot be created; the
    // ones created before it are removed again.
    bool Create(int32_t id, std::string& error);
    TSharedBlock& Block(THostBlock block) { return blocks_[static_cast<size_t>(block)]; }

private:
    void Remove();

    int32_t id_ = 0;
    std::array<TSharedBlock, 4> blocks_;
};
