/*
 * Reads single flags from the host's block and settles the answer for a null block, so callers
 * need no check.
 */
#include "dialogs/host_info.h"

namespace {

constexpr size_t kColorConfirmOffset = 901;
// A mask, not a bit number: a byte of 2 or 3 passes, 1 or 4 does not.
constexpr uint8_t kColorConfirmBit = 2;
constexpr size_t kColorTransferOffset = 2337;

}  // namespace

bool HostAllowsColorConfirm(const THostInfoBlock* block)
{
    return !block || (block->ByteAt(kColorConfirmOffset) & kColorConfirmBit) != 0;
}

bool HostWantsInternalColorTransfer(const THostInfoBlock* block)
{
    return block && block->ByteAt(kColorTransferOffset) != 0;
}
