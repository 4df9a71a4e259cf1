/*
 * Creates the shared blocks of one link number as a unit and removes them again on failure, on a
 * new Create and on destruction. Names are rebuilt from the stored number rather than kept.
 */
#include "tools/formula-host/created_host_blocks.h"

TCreatedHostBlocks::~TCreatedHostBlocks() { Remove(); }

bool TCreatedHostBlocks::Create(int32_t id, std::string& error)
{
    Remove();
    // Changed only after Remove has used the old number, and before the loop, whose failure path
    // needs the new one.
    id_ = id;
    for (const THostBlock block : kHostBlocks) {
        const std::string name = HostBlockName(block, id);
        blocks_[static_cast<size_t>(block)] = TSharedBlock::Create(name, HostBlockSize(block), error);
        if (!blocks_[static_cast<size_t>(block)].Present()) {
            error = name + ": " + error;
            Remove();
            return false;
        }
    }
    return true;
}

void TCreatedHostBlocks::Remove()
{
    for (const THostBlock block : kHostBlocks) {
        TSharedBlock& created = blocks_[static_cast<size_t>(block)];
        if (created.Present())
            TSharedBlock::Remove(HostBlockName(block, id_));
        created.Close();
    }
}
