#pragma once

#include <cstddef>
#include <cstdint>

// The host's information block, which the host link maps when the host starts the editor. The
// dialogs read two flags from it; a stand-alone start has no block and behaves as without a host.
class THostInfoBlock {
public:
    virtual ~THostInfoBlock() = default;
    // The byte at offset; 0 beyond the block's end.
    virtual uint8_t ByteAt(size_t offset) const = 0;
};

// Whether the colour dialog may be confirmed: always without a block, else when the host sets
// bit 1 of byte 901.
bool HostAllowsColorConfirm(const THostInfoBlock* block);

// Whether the colour dialog copies and pastes within itself instead of through the clipboard:
// when the host sets byte 2337, never without a block.
bool HostWantsInternalColorTransfer(const THostInfoBlock* block);
