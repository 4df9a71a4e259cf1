#include "editor/host_link.h"

#include <string>

void THostLink::OpenHostBlocks(int32_t id)
{
    for (const THostBlock block : kHostBlocks)
        blocks_[static_cast<size_t>(block)] = TSharedBlock::Open(HostBlockName(block, id), HostBlockSize(block));
}

void THostLink::CloseHostBlocks()
{
    for (TSharedBlock& block : blocks_)
        block.Close();
}

const TSharedBlock& THostLink::Block(THostBlock block) const { return blocks_[static_cast<size_t>(block)]; }

TextLines THostLink::HandedOverText() const
{
    return TextLines::FromBytes(std::string(HostTextOf(Block(THostBlock::Text).Bytes())));
}

THandBack THostLink::HandBack(const TextLines& text)
{
    TSharedBlock& block = blocks_[static_cast<size_t>(THostBlock::Text)];
    if (!block.Intact())
        return THandBack::Unreachable;
    return PutHostText(block.Bytes(), text.Bytes()) ? THandBack::Written : THandBack::TooLarge;
}

// Flags are read when asked for, from a block that must still be whole: a host gone away counts as none.
bool THostLink::ColourOkAllowed() const
{
    const TSharedBlock& info = Block(THostBlock::Info);
    return !info.Intact() || (info.Bytes()[kColourOkOffset] & kColourOkBit) != 0;
}

bool THostLink::InternalTransfer() const
{
    const TSharedBlock& info = Block(THostBlock::Info);
    return info.Intact() && info.Bytes()[kInternalTransferOffset] != 0;
}
