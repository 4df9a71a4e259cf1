// The window started by a host: the formula comes in through the host's shared blocks and goes
// back through them. Each test makes the four blocks as an outside host would.
#include "common/dialog_buttons.h"
#include "common/modal_script.h"
#include "common/test_shared_memory.h"
#include "dialogs/color_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/shape.h"
#include "formula/formula_test_support.h"
#include "platform/host_blocks.h"
#include "sheet_editing_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <map>
#include <memory>
#include <vector>

namespace {

// These texts are compared for equality with the window title and the messages, so any change of
// wording in the program has to be made here too.
constexpr const char* kBuiltInCaption = "Képlet szerkesztő - [beépített képlet]";
constexpr const char* kHostGone = "A gazdaprogram nem érhető el, a képlet nem adható vissza.";
constexpr const char* kNoTextBlock =
    "A gazdaprogram átadó területe nem érhető el: a képlete nem tölthető be, és a szerkesztett képlet sem adható "
    "vissza.";

// A text item and a line, without a frame.
TextLines SmallFormulaText(bool framed = false)
{
    // Two items, or three with the frame. Together the text and the line span 10,20 to 100,45,
    // which the frame fitting test counts on.
    TmFormula formula;
    AddItem(formula, fkText, {10, 20, 40, 45}, kColorBlack, "x+1");
    AddItem(formula, fkHLine, {50, 30, 100, 35});
    if (framed)
        AddItem(formula, fkBound, {0, 0, 120, 60});
    return FormulaTextWithSigns(formula, {});
}

std::string WithLineFeedsOnly(std::string text)
{
    // After the erase the line feed stands at the same position, so the search can go on from
    // there without skipping anything. A carriage return with no line feed after it stays.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

// The items of a formula text; the header carries the grid, which the settings set.
std::string ItemRecords(const std::string& text) { return text.substr(std::min(text.find("%Item"), text.size())); }

// Plays the host around a window started as embedded. A test makes the blocks with MakeBlocks,
// fills the text block with HandOver, and then starts the window, which finds the blocks by the
// shared id. After the edits it compares the block's text or its raw bytes with what the window
// holds. The order matters: the window opens the blocks when it is created, so they must exist and
// be filled before that.
class EmbeddedWindow : public SheetEditingTest {
protected:
    void SetUp() override
    {
        // The base runs first, so nothing it puts into start_ can undo the two settings below.
        SheetEditingTest::SetUp();
        start_.SharedId = id_;
        start_.Embedded = true;
    }

    // Makes the host's blocks, each of its own size unless sizes says otherwise; 0 makes none.
    void MakeBlocks(const std::map<THostBlock, size_t>& sizes = {})
    {
        // Loops call this once a round with the same id, hence the same names. The old window goes
        // first, then the old blocks, so that no new object is made while its namesake still
        // exists.
        window_.reset();
        blocks_.clear();
        for (const THostBlock block : kHostBlocks) {
            // The map needs to name only the blocks that differ. A block of size 0 gets no entry
            // in blocks_, and Block() throws for it.
            const size_t size = sizes.contains(block) ? sizes.at(block) : HostBlockSize(block);
            if (size > 0)
                blocks_[block] = std::make_unique<TestSharedObject>(HostBlockName(block, id_), size);
        }
    }

    std::span<uint8_t> Block(THostBlock block) { return blocks_.at(block)->Bytes(); }

    // Puts bytes at the text block's start; what follows the zero is left as noise.
    void HandOver(std::string_view bytes)
    {
        // The text block must exist and be longer than bytes by at least one, since the zero goes
        // to text[bytes.size()]. The noise shows whether a reader stops at that zero.
        const std::span<uint8_t> text = Block(THostBlock::Text);
        std::fill(text.begin(), text.end(), 'Q');
        std::copy(bytes.begin(), bytes.end(), text.begin());
        text[bytes.size()] = 0;
    }
    void HandOver(const TextLines& text) { HandOver(text.Bytes()); }

    std::string HostText() { return std::string(HostTextOf(Block(THostBlock::Text))); }
    std::vector<uint8_t> TextBlockBytes()
    {
        // A copy, not a view: a snapshot taken before the edits must not change when the window
        // writes to the shared memory.
        const std::span<uint8_t> text = Block(THostBlock::Text);
        return {text.begin(), text.end()};
    }
    // The text the window hands back for its formula as it stands.
    std::string WindowText() { return FormulaTextWithSigns(Formula(), Window().Signs()).Bytes(); }

    // A change made by hand: a line drawn with the line tool.
    void ChangeByHand() { Place("tbHLine", 150, 100); }
    void Accept() { Action("mmApply")->trigger(); }

    void ExpectMessage(const char* text, int flags)
    {
        // Only the last message is looked at, so earlier ones pass unnoticed. The ASSERT keeps
        // back() off an empty list, but leaves only this helper.
        ASSERT_FALSE(dialogs_.Messages().empty());
        EXPECT_EQ(dialogs_.Messages().back().Text, text);
        EXPECT_EQ(dialogs_.Messages().back().Flags, flags);
    }

    // One id for the whole test, used both for the block names and for start_.SharedId. If they
    // differed, the window would not find the blocks.
    const int32_t id_ = UniqueLinkId();
    std::map<THostBlock, std::unique_ptr<TestSharedObject>> blocks_;
};

TEST_F(EmbeddedWindow, TheHandedOverFormulaIsShownUnderTheBuiltInName)
{
    MakeBlocks();
    HandOver(SmallFormulaText(true));
    TFormFormula& window = StartEditing();

    EXPECT_TRUE(Action("mmApply")->isVisible());
    EXPECT_FALSE(MenuNamed("mmRecent")->menuAction()->isVisible()) << "no file of its own to open";
    EXPECT_EQ(window.windowTitle(), kBuiltInCaption);
    EXPECT_EQ(ItemRecords(WindowText()), ItemRecords(SmallFormulaText(true).Bytes()));
    EXPECT_FALSE(window.Session().IsModified());
    // The handed-over formula already has its frame, so the frame tool is off from the start.
    EXPECT_FALSE(ToolEnabled("tbBound")) << "the tool buttons follow the handed-over formula";
    const TBitmap& sheet = window.Sheet().Picture();
    // The line runs from x 50 to 100 and y 30 to 35, so (70, 32) lies on it. (70, 50) is below it,
    // right of the text and inside the frame, where the sheet is empty.
    EXPECT_NE(sheet.Pixel(70, 32), sheet.Pixel(70, 50)) << "the line is drawn";

    // The item count afterwards, still text, line and frame, shows that Ctrl+N has not emptied the
    // formula.
    for (const char key : {'N', 'O', 'S', 'E'})
        Key(key, Qt::ControlModifier);
    EXPECT_TRUE(dialogs_.FileDialogs().empty()) << "the hidden file commands do not act";
    EXPECT_EQ(window.Formula().ItemCount(), 3);
}

TEST_F(EmbeddedWindow, WhatIsLoadedFollowsWhatTheHostMade)
{
    const std::string formula = SmallFormulaText().Bytes();
    struct Case {
        const char* Name;
        std::map<THostBlock, size_t> Sizes;
        std::string Text;  // put into the text block when there is one, with its zero
        int Items;
        bool ToldAtStart;  // the formula cannot go back: the user learns it before working
    };
    const size_t whole = HostBlockSize(THostBlock::Text);
    // Padded to exactly the block's size, leaving no room for a zero. The x's form one long last
    // line, which is no item, so the count stays 2.
    const std::string filled = formula + std::string(whole - formula.size(), 'x');
    // Only the text block decides. One byte too few counts as no block at all, although the
    // formula is in it, while extra bytes do no harm. The other three blocks may be missing
    // without a message.
    const Case cases[] = {
        {"an empty text", {}, "", 0, false},
        {"a text of one line", {}, "%HEAD\r\n", 0, false},
        {"no text block", {{THostBlock::Text, 0}}, {}, 0, true},
        {"a text block one byte short", {{THostBlock::Text, whole - 1}}, formula, 0, true},
        {"a larger text block", {{THostBlock::Text, whole + 4096}}, formula, 2, false},
        {"only the text block",
         {{THostBlock::Info, 0}, {THostBlock::Data, 0}, {THostBlock::Command, 0}},
         formula,
         2,
         false},
        {"LF line ends", {}, WithLineFeedsOnly(formula), 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MakeBlocks(c.Sizes);
        if (blocks_.contains(THostBlock::Text))
            HandOver(c.Text);
        // Creating and showing are separate steps here, so that the test can see that the message
        // waits for the visible window.
        TFormFormula& window = Create();
        EXPECT_TRUE(dialogs_.Messages().empty()) << "nothing is said before the window shows";
        if (c.ToldAtStart) {
            // Both are set before the window is shown, because the message comes up during the
            // start. The check inside the callback runs while the message is open.
            dialogs_.AnswerMessage(kResultOk);
            dialogs_.WhileAsking([&window] { EXPECT_TRUE(window.isVisible()); });
        }
        ShowAndStartUp();
        // The callback refers to this round's window, which the next MakeBlocks destroys, so it is
        // taken away here.
        dialogs_.WhileAsking({});
        if (c.ToldAtStart)
            ExpectMessage(kNoTextBlock, kMsgIconError);
        else
            EXPECT_TRUE(dialogs_.Messages().empty());
        EXPECT_EQ(window.Formula().ItemCount(), c.Items);
        EXPECT_EQ(window.windowTitle(), kBuiltInCaption);
        EXPECT_FALSE(window.Session().IsModified());
    }
    SCOPED_TRACE("a text block without a zero");
    // Written straight into the block, since HandOver would put its zero one past the end for a
    // text of this length.
    MakeBlocks();
    const std::span<uint8_t> text = Block(THostBlock::Text);
    std::copy(filled.begin(), filled.end(), text.begin());
    EXPECT_EQ(Start().Formula().ItemCount(), 2) << "read to the block's end, the last line skipped";
}

TEST_F(EmbeddedWindow, TheInformationFlagsAreReadFromTheHostsBlock)
{
    struct Case {
        const char* Name;
        size_t InfoSize;
        uint8_t ColourByte, TransferByte;
        bool ColourOk, InternalTransfer;
    };
    // 0xFD is 11111101 in binary, every bit but the one of value 2, so the colour is refused
    // whatever else is set. The transfer byte counts as on for any value but 0, as 0x80 shows.
    // With no usable block the colour is allowed and internal transfer is off. A block of
    // kInternalTransferOffset bytes ends just before that byte and so is one too short.
    const Case cases[] = {
        {"bit value 2 set", HostBlockSize(THostBlock::Info), 2, 0, true, false},
        {"every other bit set", HostBlockSize(THostBlock::Info), 0xFD, 1, false, true},
        {"any non-zero transfer byte", HostBlockSize(THostBlock::Info), 0xFF, 0x80, true, true},
        {"no information block", 0, 0, 0, true, false},
        {"an information block too small", kInternalTransferOffset, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MakeBlocks({{THostBlock::Info, c.InfoSize}});
        // A missing block has no bytes to set, and in the short one the transfer byte would lie
        // past the end.
        if (c.InfoSize == HostBlockSize(THostBlock::Info)) {
            Block(THostBlock::Info)[kColourOkOffset] = c.ColourByte;
            Block(THostBlock::Info)[kInternalTransferOffset] = c.TransferByte;
        }
        const THostLink& link = Create().HostLink();
        EXPECT_EQ(link.ColourOkAllowed(), c.ColourOk);
        EXPECT_EQ(link.InternalTransfer(), c.InternalTransfer);
        // the dialogs read the flags through the block the link lends them, when there is one
        EXPECT_EQ(link.InfoBlock() == &link, c.InfoSize == HostBlockSize(THostBlock::Info));
        window_.reset();
    }
}

TEST_F(EmbeddedWindow, AcceptingHandsTheChangedFormulaBackWithOneFrame)
{
    for (const bool framed : {false, true}) {
        SCOPED_TRACE(framed ? "framed" : "unframed");
        MakeBlocks();
        HandOver(SmallFormulaText(framed));
        StartEditing();
        ChangeByHand();

        Accept();

        EXPECT_FALSE(Window().isVisible());
        EXPECT_TRUE(dialogs_.Messages().empty());
        // The window's text is taken after accepting, so equality also means that a frame added on
        // the way is now in the window's own formula, not just in the text handed over.
        EXPECT_EQ(HostText(), WindowText());
        TmFormula handedBack;
        SignList signs;
        LoadFormulaText(handedBack, TextLines::FromBytes(HostText()), signs);
        // Four either way: text, line, drawn line and one frame. Framed, they stand as text, line,
        // frame, drawn line. Unframed, the new frame goes in at position 0 and moves the others up
        // by one, so the drawn line is at position 3 in both.
        ASSERT_EQ(handedBack.ItemCount(), 4);
        // a frame added on accepting goes beneath the items
        const TFormulaItem* frame = handedBack.GetItem(framed ? 2 : 0);
        const TFormulaItem* line = handedBack.GetItem(3);  // the one drawn by hand
        EXPECT_EQ(frame->Kind, fkBound);
        EXPECT_EQ(line->Kind, fkHLine);
        if (!framed) {
            // The margin is 5 on each side. Left and top come from the text item: 10 - 5 = 5 and
            // 20 - 5 = 15. Right and bottom come from the line drawn by hand, which reaches beyond
            // the others.
            EXPECT_EQ(frame->Rect, (TRect{5, 15, line->Rect.Right + 5, line->Rect.Bottom + 5}))
                << "fitted around the other items";
        }
        EXPECT_FALSE(Window().Session().IsModified());
        EXPECT_EQ(Window().windowTitle(), kBuiltInCaption);
    }
}

TEST_F(EmbeddedWindow, LeavingWithoutAChangeOrWithoutAcceptingLeavesTheBlockAsItWas)
{
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "exit without accepting a change" : "accept without a change");
        MakeBlocks();
        HandOver(SmallFormulaText());
        // The whole block is kept, noise included. Writing the unchanged formula back, perhaps
        // with a frame added, would show up as a difference.
        const std::vector<uint8_t> before = TextBlockBytes();
        StartEditing();
        if (changed) {
            ChangeByHand();
            Action("mmExit")->trigger();
        } else {
            Accept();
        }
        EXPECT_FALSE(Window().isVisible());
        EXPECT_TRUE(dialogs_.Messages().empty()) << "nothing is asked";
        EXPECT_EQ(TextBlockBytes(), before);
    }
}

// Ctrl+Q quits a window of its own; here File > Exit would give the changes up unasked, so the
// keys leave it to the menu.
TEST_F(EmbeddedWindow, CtrlQDoesNotThrowTheChangesAway)
{
    MakeBlocks();
    HandOver(SmallFormulaText());
    const std::vector<uint8_t> before = TextBlockBytes();
    StartEditing();
    ChangeByHand();

    PressKey(Qt::Key_Q, Qt::ControlModifier);

    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(Window().Session().IsModified());
    EXPECT_EQ(TextBlockBytes(), before);
    EXPECT_TRUE(Action("mmExit")->shortcuts().isEmpty());
}

TEST_F(EmbeddedWindow, ClosingAsksWhetherToHandTheChangesBack)
{
    struct Case {
        int Answer;
        bool Closed, HandedBack;
    };
    // Yes hands back and closes, no closes without handing back, and cancel leaves everything as
    // it was.
    for (const Case& c :
         {Case{kResultYes, true, true}, Case{kResultNo, true, false}, Case{kResultCancel, false, false}}) {
        SCOPED_TRACE(c.Answer);
        MakeBlocks();
        HandOver(SmallFormulaText());
        const std::vector<uint8_t> before = TextBlockBytes();
        StartEditing();
        ChangeByHand();
        dialogs_.AnswerMessage(c.Answer);

        Window().close();

        ExpectMessage("Kívánja menteni a változtatásokat?", kMsgIconWarning | kMsgYesNoCancel);
        EXPECT_EQ(Window().isVisible(), !c.Closed);
        // After a no the window is closed but still counts as modified: only handing back clears
        // the mark.
        EXPECT_EQ(Window().Session().IsModified(), !c.HandedBack);
        if (c.HandedBack)
            EXPECT_EQ(HostText(), WindowText());
        else
            EXPECT_EQ(TextBlockBytes(), before);
    }
}

// A formula that fits the block once but not twice.
TextLines LargeFormulaText()
{
    TmFormula formula;
    // The text is made anew on each turn and the loop ends once it reaches 40000 bytes. The last
    // item adds little, so one copy stays under the block's size while two come to about 80000.
    for (int i = 0; FormulaTextWithSigns(formula, {}).Bytes().size() < 40000; ++i)
        AddItem(formula, fkText, {0, i * 2, 200, i * 2 + 20}, kColorBlack,
                std::string(120, static_cast<char>('a' + i % 26)));
    return FormulaTextWithSigns(formula, {});
}

TEST_F(EmbeddedWindow, AFormulaTooLargeForTheBlockIsKeptAndTheWindowStaysOpen)
{
    MakeBlocks();
    HandOver(LargeFormulaText());
    const std::vector<uint8_t> before = TextBlockBytes();
    StartEditing();
    // Selects everything and doubles it, which also makes the formula count as modified.
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_D, Qt::ControlModifier);
    // The rest of the test means nothing unless the text is now too large, so it stops here if it
    // is not.
    ASSERT_GT(WindowText().size(), 65535u);
    const char* const tooLarge = "A képlet túl nagy, nem adható vissza a gazdaprogramnak.";

    dialogs_.AnswerMessage(kResultOk);
    Accept();
    ExpectMessage(tooLarge, kMsgIconError);
    EXPECT_EQ(dialogs_.Messages().back().Caption, "Hiba!");
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(Window().Session().IsModified());
    EXPECT_EQ(TextBlockBytes(), before);

    // Two answers are needed, in this order: yes to the question about the changes, then OK to the
    // message that they cannot be handed back.
    dialogs_.AnswerMessage(kResultYes);
    dialogs_.AnswerMessage(kResultOk);
    Window().close();
    ExpectMessage(tooLarge, kMsgIconError);
    EXPECT_TRUE(Window().isVisible()) << "answering yes to the close question does not lose the changes";
    EXPECT_EQ(TextBlockBytes(), before);

    // File > Exit asks nothing and hands nothing back, so it is the way out that still works when
    // the formula does not fit.
    Action("mmExit")->trigger();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(TextBlockBytes(), before);
}

TEST_F(EmbeddedWindow, WithoutTheHostsTextBlockTheChangesStayAndTheUserIsTold)
{
    for (const bool shrunk : {false, true}) {
        SCOPED_TRACE(shrunk ? "the host shrinks the block" : "no text block");
        MakeBlocks({{THostBlock::Text, shrunk ? HostBlockSize(THostBlock::Text) : 0}});
        // Without a text block the start brings a message of its own, which needs an answer before
        // the one for accepting.
        if (!shrunk)
            dialogs_.AnswerMessage(kResultOk);
        StartEditing();
        // Shrunk only after the start, so the window has opened a block of full size and can
        // notice the change only when it hands the formula back.
        if (shrunk)
            blocks_.at(THostBlock::Text)->Resize(100);
        ChangeByHand();
        dialogs_.AnswerMessage(kResultOk);

        Accept();

        ExpectMessage(kHostGone, kMsgIconError);
        EXPECT_TRUE(Window().isVisible());
        EXPECT_TRUE(Window().Session().IsModified());
        if (shrunk) {
            EXPECT_EQ(SharedObjectSize(HostBlockName(THostBlock::Text, id_)), 100u) << "the block is not grown back";
        }
    }
}

// With POSIX shared memory a host may remove the names as soon as the editor has opened them:
// the blocks the editor holds still reach the host.
TEST_F(EmbeddedWindow, AHostThatRemovesTheNamesAfterTheStartIsStillReached)
{
    MakeBlocks();
    // Both flags are set so that each has a visible effect in the colour dialog later: the OK
    // button is enabled, and a paste does not take the clipboard's text.
    Block(THostBlock::Info)[kColourOkOffset] = kColourOkBit;
    Block(THostBlock::Info)[kInternalTransferOffset] = 1;
    HandOver(SmallFormulaText());
    StartEditing();
    // Unlinking removes just the name. The memory lives on while someone has it mapped, so the
    // test can still read the result through its own objects.
    for (const auto& [block, object] : blocks_)
        object->Unlink();

    QGuiApplication::clipboard()->setText("red");
    // Both scripts have to be in place before the menu item is chosen, since that call returns
    // only after the dialogs have closed. The options script clicks the background colour panel,
    // which opens the colour dialog. The colour script then runs and cancels it, and after that
    // the options script cancels its own dialog.
    TModalScript<TFormColorSet> colour([](TFormColorSet& dialog) {
        EXPECT_TRUE(dialog.Controls().btnOk->isEnabled()) << "the colour dialog can be confirmed";
        // a paste before any copy within the dialog gives black, not the clipboard's red
        QTest::mouseDClick(dialog.Controls().ImgSample, Qt::LeftButton, Qt::ControlModifier, QPoint(40, 7));
        EXPECT_EQ(dialog.SelectedColor(), kColorBlack);
        QTest::mouseClick(dialog.Controls().btnCancel, Qt::LeftButton);
    });
    TModalScript<TFormOptions> options([](TFormOptions& dialog) {
        QTest::mouseClick(dialog.Controls().PanelBkColor, Qt::LeftButton);
        Cancel(dialog);
    });
    ChooseMenuItem("mmEditorProp");
    ChangeByHand();
    Accept();

    EXPECT_TRUE(dialogs_.Messages().empty());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(HostText(), WindowText());
}

// A host may shrink its blocks at any time: nothing is read or written past an object's end
// (that would kill the editor), and what has shrunk counts as gone.
TEST(HostLink, BlocksTheHostShrankAreNeitherReadNorWritten)
{
    // No window takes part here: the link is opened and asked directly, so each answer can be
    // checked by itself.
    const int32_t id = UniqueLinkId();
    std::map<THostBlock, std::unique_ptr<TestSharedObject>> objects;
    for (const THostBlock block : kHostBlocks)
        objects[block] = std::make_unique<TestSharedObject>(HostBlockName(block, id), HostBlockSize(block));
    const TextLines formula = SmallFormulaText();
    std::copy(formula.Bytes().begin(), formula.Bytes().end(), objects.at(THostBlock::Text)->Bytes().begin());
    // The bit allows the colour, so the refusal below can come only from the shrinking. This
    // differs from a block that was missing from the start, which allows it.
    objects.at(THostBlock::Info)->Bytes()[kColourOkOffset] = kColourOkBit;
    THostLink link;
    link.OpenHostBlocks(id);
    // The link has mapped the blocks by now. Touching a mapped page beyond the end of its object
    // raises a bus error, so the sizes must be checked again before each access.
    for (const auto& [block, object] : objects)
        object->Resize(0);

    EXPECT_FALSE(link.HandedOverText());
    EXPECT_FALSE(link.ColourOkAllowed()) << "a host gone away lets no colour be confirmed";
    EXPECT_EQ(link.HandBack(formula), THandBack::Unreachable);
    for (const auto& [block, object] : objects)
        EXPECT_EQ(SharedObjectSize(object->Name()), 0u) << object->Name();
}

TEST_F(EmbeddedWindow, SignBlocksComeInAndGoBackWithTheFormula)
{
    TmFormula formula;
    AddUserItem(formula, "nyil");
    AddUserItem(formula, "nyil");
    MakeBlocks();
    // Two items use the same sign, but the text carries just one block for it, of width 30. The
    // width tells below that both items got this very sign.
    HandOver(FormulaTextWithSigns(formula, {MakeSign("nyil", 30)}));
    StartEditing();

    ASSERT_TRUE(FindSign(Window().Signs(), "nyil"));
    for (const int position : {0, 1}) {
        const TLibItem& sign = *Formula().GetItem(position)->Sign;
        EXPECT_EQ(sign.Width, 30);
        EXPECT_EQ(sign.GetCount(), 1) << "bound to the handed-over block";
    }
    ChangeByHand();
    Accept();

    const std::string text = HostText();
    EXPECT_EQ(text, WindowText());
    size_t blocks = 0;
    // Counts the sign blocks by their opening mark. Writing one for each item would give 2.
    for (size_t at = text.find("%USER"); at != std::string::npos; at = text.find("%USER", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 1u) << "one block for both items";
}

TEST_F(EmbeddedWindow, TheBlocksAreHeldFromCreationUntilTheWindowGoes)
{
    MakeBlocks();
    std::map<THostBlock, int> testOwn;
    // The test holds the blocks as well, so its own share is counted first and the window's is
    // what comes on top of it.
    for (const THostBlock block : kHostBlocks)
        testOwn[block] = SharedObjectUses(HostBlockName(block, id_));
    Start();
    for (const THostBlock block : kHostBlocks)
        EXPECT_GT(SharedObjectUses(HostBlockName(block, id_)), testOwn[block]) << HostBlockName(block, id_);
    // Exit closes the window but does not destroy it, and the link keeps its hold on the text
    // block until the object goes.
    Action("mmExit")->trigger();
    EXPECT_GT(SharedObjectUses(HostBlockName(THostBlock::Text, id_)), testOwn[THostBlock::Text])
        << "closed, not yet destroyed";

    window_.reset();

    // Equality, not just a smaller number: a single hold left behind on any of the blocks would
    // show here.
    for (const THostBlock block : kHostBlocks)
        EXPECT_EQ(SharedObjectUses(HostBlockName(block, id_)), testOwn[block]) << HostBlockName(block, id_);
}

}  // namespace
