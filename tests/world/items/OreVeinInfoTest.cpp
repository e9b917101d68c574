/*
 * Reads Stone's vein record from the test database and rolls its crops at several skill levels.
 * Results depend on the random state, so it is seeded before each checked roll.
 */
#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "platform/inventory/InvItemDefinition.h"
#include "support/EngineFixture.h"
#include "world/items/ItemsTestSupport.h"
#include "world/items/OreVeinInfo.h"

using namespace engine;

namespace {

class OreVeinInfoTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        itemstest::RegisterItemContent();
    }
    void TearDown() override {
        EngineTest::TearDown();
        InvRegistry::Reset();
    }
};

TEST_F(OreVeinInfoTest, TheYieldHasOneEntryPerCropInOrderWithinItsBounds) {
    const auto info = OreVeinInfo::FromAttribute(*InvRegistry::GetItemDefinition("Stone"));
    ASSERT_TRUE(info.has_value());
    ASSERT_EQ(info->crops.size(), 2u);
    for (int level : {0, 5, 10}) {
        SCOPED_TRACE(level);
        // Levels 0, 5 and 10 get the seeds 7, 12 and 17, which makes every run repeat the same
        // rolls.
        Random::InitState(static_cast<uint32_t>(level + 7));
        const InvItemAmounts crops = info->GetCrops(level);
        // The unknown second crop keeps its place as an empty entry, so result positions still
        // match the crop list.
        ASSERT_EQ(crops.size(), 2u);
        EXPECT_EQ(crops[0].Definition()->name(), "Wood");
        // Wood's record gives a minimum of 1 and a maximum of 3, and the minimum holds even at
        // level 0.
        EXPECT_GE(crops[0].amount, 1);
        EXPECT_LE(crops[0].amount, 3);
        // An unknown crop item yields nothing rather than something wrong.
        EXPECT_TRUE(crops[1].IsEmpty());
    }
    // At the top skill every further item is won.
    EXPECT_EQ(info->GetCrops(10)[0].amount, 3);
}

}  // namespace
