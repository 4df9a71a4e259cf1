#include "editor/host_link.h"

#include <string>

THostLink::~THostLink() { CloseHostBlocks(); }

void THostLink::OpenHostBlocks(int32_t id)
{
    for (const THostBlock block : kHostBlocks)
        blocks_[static_cast<size_t>(block)] = TSharedBlock::Open(HostBlockName(block, id), HostBlockSize(block));
    if (Block(THostBlock::Info).Intact())
        SetHostInfoBlock(this);
}

void THostLink::CloseHostBlocks()
{
    if (HostInfoBlock() == this)
        SetHostInfoBlock(nullptr);
    for (TSharedBlock& block : blocks_)
        block.Close();
}

uint8_t THostLink::ByteAt(size_t offset) const
{
    const TSharedBlock& info = Block(THostBlock::Info);
    return info.Intact() && offset < info.Bytes().size() ? static_cast<uint8_t>(info.Bytes()[offset]) : 0;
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
    return HostAllowsColorConfirm(Block(THostBlock::Info).Intact() ? this : nullptr);
}

bool THostLink::InternalTransfer() const
{
    return HostWantsInternalColorTransfer(Block(THostBlock::Info).Intact() ? this : nullptr);
}
