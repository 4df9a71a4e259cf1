/*
 * Opens the host's shared blocks by link number and turns them into formula text and flag bytes.
 * OpenHostBlocks fills one array slot per block kind, and the readers and HandBack work on those
 * slots until CloseHostBlocks or the destructor closes them. For the colour questions the link
 * passes itself on as the byte source, or null when its information block is absent.
 */
#include "editor/host_link.h"

#include <string>

THostLink::~THostLink() { CloseHostBlocks(); }

void THostLink::OpenHostBlocks(int32_t id)
{
    // The enum value is the slot index, so the kinds must stay within the four slots.
    for (const THostBlock block : kHostBlocks)
        blocks_[static_cast<size_t>(block)] = TSharedBlock::Open(HostBlockName(block, id), HostBlockSize(block));
}

void THostLink::CloseHostBlocks()
{
    for (TSharedBlock& block : blocks_)
        block.Close();
}

// A host that went away by shrinking the block reads as zero bytes.
uint8_t THostLink::ByteAt(size_t offset) const
{
    uint8_t byte = 0;
    return Block(THostBlock::Info).Read(offset, {&byte, 1}) ? byte : 0;
}

const TSharedBlock& THostLink::Block(THostBlock block) const { return blocks_[static_cast<size_t>(block)]; }

std::optional<TextLines> THostLink::HandedOverText() const
{
    const std::optional<std::string> text = ReadHostText(Block(THostBlock::Text));
    if (!text)
        return std::nullopt;
    return TextLines::FromBytes(*text);
}

bool THostLink::CanHandBack() const { return Block(THostBlock::Text).HoldsWholeBlock(); }

THandBack THostLink::HandBack(const TextLines& text)
{
    TSharedBlock& block = blocks_[static_cast<size_t>(THostBlock::Text)];
    // The terminating zero needs a byte too: a block of 100 bytes takes at most 99 of text.
    if (block.Present() && text.Bytes().size() >= block.Size())
        return THandBack::TooLarge;
    return WriteHostText(block, text.Bytes()) ? THandBack::Written : THandBack::Unreachable;
}

// Without an information block the dialogs behave as in a stand-alone run.
const THostInfoBlock* THostLink::InfoBlock() const { return Block(THostBlock::Info).Present() ? this : nullptr; }

bool THostLink::ColourOkAllowed() const { return HostAllowsColorConfirm(InfoBlock()); }

bool THostLink::InternalTransfer() const { return HostWantsInternalColorTransfer(InfoBlock()); }
