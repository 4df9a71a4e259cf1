/*
 * Tests a bounded view of a named shared memory object, and the names, sizes and texts of the host
 * blocks laid over it. A TestSharedObject mostly plays the other process: it makes, resizes or
 * unlinks the object while a TSharedBlock opened under the same name reads and writes it. Counts
 * from SharedObjectUses, compared with one taken before opening, show whether a descriptor was
 * kept or let go.
 */
#include "platform/shared_block.h"
#include "common/test_shared_memory.h"
#include "platform/host_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Less than a usual 4096-byte page, so an object one byte short still fills the same page and only
// a check of the exact size can tell the two apart.
constexpr size_t kSize = 2368;

class SharedBlockTest : public testing::Test {
protected:
    // Set as the fixture is built, so the name is asked for anew for every test.
    const std::string name_ = UniqueObjectName("formula_block_test");
};

TEST_F(SharedBlockTest, OnlyAnObjectHoldingTheWholeBlockIsOpened)
{
    struct Case {
        const char* Name;
        size_t ObjectSize;  // 0: no object
        bool Present;
    };
    const Case cases[] = {
        {"missing", 0, false},
        {"one byte short", kSize - 1, false},
        {"exactly the block", kSize, true},
        {"larger than the block", kSize + 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TestSharedObject> object;
        if (c.ObjectSize > 0)
            object = std::make_unique<TestSharedObject>(name_, c.ObjectSize);
        // Counted after the object is made, so that whatever the test object itself holds is
        // already in the number.
        const int uses = SharedObjectUses(name_);
        TSharedBlock block = TSharedBlock::Open(name_, kSize);
        EXPECT_EQ(block.Present(), c.Present);
        // The size is the one asked for, not the object's: an object of 7368 bytes still gives a
        // block of 2368.
        EXPECT_EQ(block.Size(), c.Present ? kSize : 0);
        EXPECT_EQ(SharedObjectUses(name_) > uses, c.Present) << "nothing is kept of an object not taken";
    }
}

TEST_F(SharedBlockTest, NamesThatAreNoPlainObjectNameOpenNothing)
{
    // The object does exist, so a refusal below comes from the form of the name and not from a
    // missing object.
    TestSharedObject object(name_, kSize);
    for (const std::string& name : {std::string(), "/" + name_, "sub/" + name_})
        EXPECT_FALSE(TSharedBlock::Open(name, kSize).Present()) << name;
}

TEST_F(SharedBlockTest, BothSidesSeeEachOthersBytes)
{
    TestSharedObject object(name_, kSize);
    TSharedBlock block = TSharedBlock::Open(name_, kSize);
    ASSERT_TRUE(block.Present());

    // The read of two bytes at 900 then gives {0, 2}: byte 900 was left at zero and 901 is the
    // second one. The write at kSize - 1 takes the last byte there is.
    object.Bytes()[901] = 2;
    const std::vector<uint8_t> last = {7};
    EXPECT_TRUE(block.Write(kSize - 1, last));
    std::vector<uint8_t> read(2);
    EXPECT_TRUE(block.Read(900, read));
    EXPECT_EQ(read, (std::vector<uint8_t>{0, 2}));
    EXPECT_EQ(object.Bytes()[kSize - 1], 7);
}

TEST_F(SharedBlockTest, NothingIsReadOrWrittenOutsideTheBlock)
{
    // The object goes on 100 bytes past the block, so an overrun would hit real memory and go
    // unnoticed; only the block's own bound can stop it.
    TestSharedObject object(name_, kSize + 100);
    TSharedBlock block = TSharedBlock::Open(name_, kSize);
    std::vector<uint8_t> two(2, 9);
    EXPECT_FALSE(block.Read(kSize - 1, two));
    EXPECT_FALSE(block.Write(kSize - 1, two));
    // SIZE_MAX + 1 wraps to 0, so a check that adds offset and length before comparing would let
    // this through.
    EXPECT_FALSE(block.Read(SIZE_MAX, std::span(two).first(1)));
    EXPECT_FALSE(block.Write(SIZE_MAX, std::span(two).first(1)));
    // The refused write had one byte inside the block and one outside; neither may be written, not
    // even the one that fits.
    EXPECT_EQ(object.Bytes()[kSize - 1], 0);
    EXPECT_EQ(object.Bytes()[kSize], 0);
    EXPECT_FALSE(TSharedBlock().Read(0, two));
    EXPECT_FALSE(TSharedBlock().Write(0, two));
}

TEST_F(SharedBlockTest, ClosingMovingAndDestroyingLetTheDescriptorGo)
{
    TestSharedObject object(name_, kSize);
    const int uses = SharedObjectUses(name_);
    {
        TSharedBlock block = TSharedBlock::Open(name_, kSize);
        TSharedBlock moved = std::move(block);
        EXPECT_FALSE(block.Present());
        EXPECT_TRUE(moved.Present());
        // Now two blocks are open. Moving one over the other must close the replaced one, so the
        // count falls back to uses + 1; a leak would leave it higher.
        block = TSharedBlock::Open(name_, kSize);
        block = std::move(moved);
        EXPECT_TRUE(block.Present());
        EXPECT_EQ(SharedObjectUses(name_), uses + 1) << "one descriptor: the replaced block went";
        block.Close();
        EXPECT_FALSE(block.Present());
        EXPECT_EQ(SharedObjectUses(name_), uses);
        block = TSharedBlock::Open(name_, kSize);
        EXPECT_GT(SharedObjectUses(name_), uses);
    }
    // The block reopened last was not closed by hand, so this shows the destructor letting go.
    EXPECT_EQ(SharedObjectUses(name_), uses);
}

// Shrinking the object is what makes a block gone: touching it then neither kills the process
// nor grows the object back. The host may remove the name at once.
TEST_F(SharedBlockTest, AnOpenBlockOutlivesItsNameButNotAShrink)
{
    TestSharedObject object(name_, kSize);
    TSharedBlock block = TSharedBlock::Open(name_, kSize);
    std::vector<uint8_t> byte = {5};
    // The second step grows the object from 0 to 2367 bytes, still one short, so the block must
    // stay refused.
    for (const size_t shrunk : {size_t{0}, kSize - 1}) {
        SCOPED_TRACE(shrunk);
        object.Resize(shrunk);
        EXPECT_FALSE(block.HoldsWholeBlock());
        EXPECT_FALSE(block.Read(0, byte));
        EXPECT_FALSE(block.Write(0, byte));
        EXPECT_EQ(SharedObjectSize(name_), shrunk) << "not grown back";
    }
    // Back at full size, the same block works again without being reopened. Unlinking then takes
    // away just the name; the memory lasts as long as someone holds it.
    object.Resize(kSize);
    object.Unlink();
    EXPECT_TRUE(block.HoldsWholeBlock()) << "removed";
    EXPECT_TRUE(block.Write(kSize - 1, byte));
    EXPECT_EQ(object.Bytes()[kSize - 1], 5);
    EXPECT_FALSE(TSharedBlock().HoldsWholeBlock());
}

TEST_F(SharedBlockTest, CreateMakesAFreshZeroFilledObjectAndNeverTakesAnExistingOne)
{
    std::string error;
    TSharedBlock created = TSharedBlock::Create(name_, kSize, error);
    ASSERT_TRUE(created.Present()) << error;
    // Filled with ones, so the zeros found afterwards must have come from the object.
    std::vector<uint8_t> bytes(kSize, 1);
    EXPECT_TRUE(created.Read(0, bytes));
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; }));
    const std::vector<uint8_t> marked = {42};
    EXPECT_TRUE(created.Write(10, marked));
    std::vector<uint8_t> seen(1);
    EXPECT_TRUE(TSharedBlock::Open(name_, kSize).Read(10, seen));
    EXPECT_EQ(seen, marked);

    // The name is taken, so this must fail with a reason rather than open or clear the object; the
    // 42 at byte 10 shows that it was left alone.
    EXPECT_FALSE(TSharedBlock::Create(name_, kSize, error).Present());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(created.Read(10, seen));
    EXPECT_EQ(seen, marked) << "the existing object is left as it was";

    EXPECT_TRUE(TSharedBlock::Remove(name_));
    EXPECT_FALSE(SharedObjectExists(name_));
    EXPECT_FALSE(TSharedBlock::Remove(name_));
    EXPECT_TRUE(created.Read(10, seen));
    EXPECT_EQ(seen, marked) << "an open block outlives its name";
}

TEST(HostBlocks, NamesAndSizesOfTheFourBlocks)
{
    // Names and sizes are spelled out as literals, so a change to either shows here. The number is
    // appended in plain decimal, a minus sign included.
    EXPECT_EQ(HostBlockName(THostBlock::Info, 7), "TOVIRA_SHARED_INFO_7");
    EXPECT_EQ(HostBlockName(THostBlock::Data, 7), "TOVIRA_SHARED_DATA_7");
    EXPECT_EQ(HostBlockName(THostBlock::Text, 12), "TOVIRA_SHARED_STR_12");
    EXPECT_EQ(HostBlockName(THostBlock::Command, -3), "TOVIRA_SHARED_COMM_-3");
    EXPECT_EQ(HostBlockSize(THostBlock::Info), 2368u);
    EXPECT_EQ(HostBlockSize(THostBlock::Data), 65536u);
    EXPECT_EQ(HostBlockSize(THostBlock::Text), 65536u);
    EXPECT_EQ(HostBlockSize(THostBlock::Command), 2056u);
}

TEST(HostBlocks, TheTextEndsAtTheFirstZeroOrAtTheBlocksEnd)
{
    // The 'c' behind the first zero is not part of the text, and a text that fills its block needs
    // no zero.
    const std::vector<uint8_t> zeroInside = {'a', 'b', 0, 'c', 0};
    const std::vector<uint8_t> noZero = {'a', 'b', 'c'};
    EXPECT_EQ(HostTextOf(zeroInside), "ab");
    EXPECT_EQ(HostTextOf(noZero), "abc");
    EXPECT_EQ(HostTextOf({}), "");
}

TEST_F(SharedBlockTest, AHostTextIsWrittenOnlyWhenItFitsWithItsZeroAndReadBackToItsZero)
{
    // Room for five characters and the closing zero: "12345" fits exactly, while "123456" would
    // need seven bytes and must leave the block unchanged.
    constexpr size_t kSmall = 6;
    TestSharedObject object(name_, kSmall);
    std::fill(object.Bytes().begin(), object.Bytes().end(), 'x');
    TSharedBlock block = TSharedBlock::Open(name_, kSmall);
    EXPECT_EQ(ReadHostText(block), "xxxxxx") << "no zero: to the block's end";
    EXPECT_FALSE(WriteHostText(block, "123456"));
    EXPECT_EQ(ReadHostText(block), "xxxxxx");
    EXPECT_TRUE(WriteHostText(block, "12345"));
    EXPECT_EQ(std::vector<uint8_t>(object.Bytes().begin(), object.Bytes().end()),
              (std::vector<uint8_t>{'1', '2', '3', '4', '5', 0}));
    // The block held "12345", so without a fresh zero after "ab" the text would read back as
    // "ab345".
    EXPECT_TRUE(WriteHostText(block, "ab"));
    EXPECT_EQ(ReadHostText(block), "ab");
    EXPECT_TRUE(WriteHostText(block, ""));
    EXPECT_EQ(ReadHostText(block), "");

    object.Resize(kSmall - 1);
    // nullopt means there was no block to read, which an empty text must not be mistaken for.
    EXPECT_EQ(ReadHostText(block), std::nullopt) << "shrunk";
    EXPECT_FALSE(WriteHostText(block, "a"));
    TSharedBlock absent;
    EXPECT_EQ(ReadHostText(absent), std::nullopt);
    EXPECT_FALSE(WriteHostText(absent, "a"));
}

}  // namespace
