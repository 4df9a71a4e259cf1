#include "common/test_shared_memory.h"
#include "platform/host_blocks.h"
#include "platform/shared_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kSize = 2368;

class SharedBlockTest : public testing::Test {
protected:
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
        const int uses = SharedObjectUses(name_);
        TSharedBlock block = TSharedBlock::Open(name_, kSize);
        EXPECT_EQ(block.Present(), c.Present);
        EXPECT_EQ(block.Bytes().size(), c.Present ? kSize : 0);
        EXPECT_EQ(SharedObjectUses(name_) > uses, c.Present) << "nothing is kept of an object not taken";
    }
}

TEST_F(SharedBlockTest, NamesThatAreNoPlainObjectNameOpenNothing)
{
    TestSharedObject object(name_, kSize);
    for (const std::string& name : {std::string(), "/" + name_, "sub/" + name_})
        EXPECT_FALSE(TSharedBlock::Open(name, kSize).Present()) << name;
}

TEST_F(SharedBlockTest, BothSidesSeeEachOthersBytes)
{
    TestSharedObject object(name_, kSize);
    TSharedBlock block = TSharedBlock::Open(name_, kSize);
    ASSERT_TRUE(block.Present());

    object.Bytes()[901] = 2;
    block.Bytes()[kSize - 1] = 7;
    EXPECT_EQ(block.Bytes()[901], 2);
    EXPECT_EQ(object.Bytes()[kSize - 1], 7);
}

TEST_F(SharedBlockTest, ClosingMovingAndDestroyingLetTheMappingGo)
{
    TestSharedObject object(name_, kSize);
    const int uses = SharedObjectUses(name_);
    {
        TSharedBlock block = TSharedBlock::Open(name_, kSize);
        TSharedBlock moved = std::move(block);
        EXPECT_FALSE(block.Present());
        EXPECT_TRUE(moved.Present());
        block = TSharedBlock::Open(name_, kSize);
        block = std::move(moved);
        EXPECT_TRUE(block.Present());
        EXPECT_EQ(SharedObjectUses(name_), uses + 2) << "one mapping and one descriptor: the replaced block went";
        block.Close();
        EXPECT_FALSE(block.Present());
        EXPECT_EQ(SharedObjectUses(name_), uses);
        block = TSharedBlock::Open(name_, kSize);
        EXPECT_GT(SharedObjectUses(name_), uses);
    }
    EXPECT_EQ(SharedObjectUses(name_), uses);
}

TEST_F(SharedBlockTest, IntactOnlyWhileTheHostKeepsTheWholeObjectUnderItsName)
{
    TestSharedObject object(name_, kSize);
    TSharedBlock block = TSharedBlock::Open(name_, kSize);
    EXPECT_TRUE(block.Intact());
    object.Resize(kSize / 2);
    EXPECT_FALSE(block.Intact()) << "shrunk";
    object.Resize(kSize);
    EXPECT_TRUE(block.Intact());
    object.Unlink();
    EXPECT_FALSE(block.Intact()) << "removed";
    EXPECT_FALSE(TSharedBlock().Intact());
}

TEST_F(SharedBlockTest, CreateMakesAFreshZeroFilledObjectAndNeverTakesAnExistingOne)
{
    std::string error;
    TSharedBlock created = TSharedBlock::Create(name_, kSize, error);
    ASSERT_TRUE(created.Present()) << error;
    EXPECT_TRUE(std::all_of(created.Bytes().begin(), created.Bytes().end(), [](uint8_t b) { return b == 0; }));
    created.Bytes()[10] = 42;
    EXPECT_EQ(TSharedBlock::Open(name_, kSize).Bytes()[10], 42);

    EXPECT_FALSE(TSharedBlock::Create(name_, kSize, error).Present());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(created.Bytes()[10], 42) << "the existing object is left as it was";

    EXPECT_TRUE(TSharedBlock::Remove(name_));
    EXPECT_FALSE(SharedObjectExists(name_));
    EXPECT_FALSE(TSharedBlock::Remove(name_));
    EXPECT_EQ(created.Bytes()[10], 42) << "a mapped block outlives its name";
}

TEST(HostBlocks, NamesAndSizesOfTheFourBlocks)
{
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
    const std::vector<uint8_t> zeroInside = {'a', 'b', 0, 'c', 0};
    const std::vector<uint8_t> noZero = {'a', 'b', 'c'};
    EXPECT_EQ(HostTextOf(zeroInside), "ab");
    EXPECT_EQ(HostTextOf(noZero), "abc");
    EXPECT_EQ(HostTextOf({}), "");
}

TEST(HostBlocks, ATextIsPutOnlyWhenItFitsWithItsZero)
{
    std::vector<uint8_t> block(6, 'x');
    EXPECT_FALSE(PutHostText(block, "123456"));
    EXPECT_EQ(block, std::vector<uint8_t>(6, 'x'));
    EXPECT_TRUE(PutHostText(block, "12345"));
    EXPECT_EQ(block, (std::vector<uint8_t>{'1', '2', '3', '4', '5', 0}));
    EXPECT_TRUE(PutHostText(block, "ab"));
    EXPECT_EQ(HostTextOf(block), "ab");
    EXPECT_TRUE(PutHostText(block, ""));
    EXPECT_EQ(block[0], 0);
}

}  // namespace
