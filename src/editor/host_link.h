#pragma once

#include "dialogs/host_info.h"
#include "platform/host_blocks.h"
#include "platform/shared_block.h"
#include "platform/text_lines.h"

#include <array>
#include <cstdint>
#include <optional>

// What became of handing the formula back to the host.
enum class THandBack {
    Written,
    TooLarge,     // the text with its terminating zero does not fit the text block
    Unreachable,  // the text block is absent, or the host shrank it
};

// The editor's side of the host link: the four blocks of one link number, each open or absent.
// The host hands the formula over in the text block and takes the edited one back from it.
// While its information block is open, the link is what the dialogs read the host's flags from.
// The blocks are held by their descriptors: a host may remove the names once they are open.
class THostLink : public THostInfoBlock {
public:
    ~THostLink() override;

    // Opens the four blocks of id, each on its own; the ones missing stay absent.
    void OpenHostBlocks(int32_t id);
    void CloseHostBlocks();

    // The formula text the host handed over, split into lines; none when the text block is
    // absent or cannot be read whole.
    std::optional<TextLines> HandedOverText() const;
    // Whether the text block can take the formula back: it is open and the host has not shrunk it.
    bool CanHandBack() const;
    // Writes text, each line ended by CR LF, with a terminating zero into the text block; the
    // block keeps what it held unless the result is Written.
    THandBack HandBack(const TextLines& text);

    // The information block for the dialogs to read the host's flags from; none when it is absent.
    const THostInfoBlock* InfoBlock() const;
    // The host lets the colour selection dialog be confirmed; so it is without an information block.
    bool ColourOkAllowed() const;
    // The host has the colour dialog copy and paste colours within itself, not through the clipboard.
    bool InternalTransfer() const;

    uint8_t ByteAt(size_t offset) const override;

private:
    const TSharedBlock& Block(THostBlock block) const;

    std::array<TSharedBlock, 4> blocks_;
};
