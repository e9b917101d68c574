/*
 * Checks harvesting by hand: how many crops a level yields, when a crop may be taken, and what
 * changes in the bag, the cell and the events. Scene tests plant with Crop and aim with PointAt,
 * then ask Validate, run both tool steps through Harvest, or send the player's click. Amounts
 * reaped are collected by a subscriber while the tool runs.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/engine/Random.h"
#include "player/Player.h"
#include "player/tools/ToolHarvest.h"
#include "tests/player/tools/FarmToolFixture.h"
#include "world/grid/GridPropertyDetails.h"

using BrindleMark::UI::CursorValidityErrorEnum;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class ToolHarvestTest : public farmtooltest::FarmToolTest {
protected:
    void SetUp() override {
        FarmToolTest::SetUp();
        harvest = Asset<ToolHarvest>("ToolHarvest");
        ASSERT_TRUE(harvest);
        EventHandler::HarvestReaped.Subscribe(&CountReaped);
        // The list is static and outlives a test, so it is emptied here.
        reaped.clear();
    }
    void TearDown() override {
        EventHandler::HarvestReaped.Unsubscribe(&CountReaped);
        FarmToolTest::TearDown();
    }
    // Points at the crop's cell; a frame passes so the crop is looked up again.
    void PointAt(int x, int y) {
        PointAtCell(x, y);
        Tick();
    }
    // Doesn't ask Validate, so a test can also run the steps on a crop that was refused.
    void Harvest() {
        harvest->DoBeforeUseToolAnimation(nullptr, engine::InvItemInfo::None(), {1, 0, 0}, movement);
        harvest->DoAfterUseToolAnimation(nullptr, engine::InvItemInfo::None(), {1, 0, 0});
    }

    // Static because the event calls a function that has no fixture object; it gets one entry per
    // event.
    static inline std::vector<int32_t> reaped;
    static void CountReaped(engine::InvItemDefinition*, int32_t amount) { reaped.push_back(amount); }
    std::shared_ptr<ToolHarvest> harvest;
};

}  // namespace

TEST(ToolHarvestYield, DoubleAndTripleYieldsFollowAgronomy) {
    const int draws = 20000;
    // At level 10 three in four draws give extra, and 0.275 of those give three: 0.75 * 0.275 =
    // 0.206 for three and 0.544 for two, which leaves 0.25 for one.
    const struct {
        int level;
        double two;
        double three;
    } cases[] = {{0, 0, 0}, {4, 0.3, 0}, {10, 0.75 - 0.75 * 0.275, 0.75 * 0.275}};
    for (const auto& c : cases) {
        // A fixed seed repeats the same draws; with 20000 of them the standard deviation of a
        // share is at most about 0.0035, well inside the 0.015 allowed.
        engine::Random::InitState(1234);
        std::map<int, int> counts;
        for (int i = 0; i < draws; ++i) ++counts[ToolHarvest::YieldAmount(c.level)];
        EXPECT_NEAR(counts[2] / double(draws), c.two, 0.015) << "level " << c.level;
        EXPECT_NEAR(counts[3] / double(draws), c.three, 0.015) << "level " << c.level;
        EXPECT_EQ(counts[1] + counts[2] + counts[3], draws) << "only 1, 2 or 3";
        if (c.level == 0) EXPECT_EQ(counts[1], draws);
        if (c.level <= 5) EXPECT_EQ(counts[3], 0);
    }
}

TEST_F(ToolHarvestTest, ARipeCropInReachGoesIntoTheBagAndLeavesTheCellEmpty) {
    Plant* crop = Crop(6, 5, 3);
    ASSERT_TRUE(crop->CanBeHarvested());
    // A Ref can tell that its object is gone, which the raw pointer can't.
    engine::Ref<Plant> alive(crop);
    PointAt(6, 5);
    EXPECT_EQ(harvest->GetPlant(), crop);
    EXPECT_TRUE(harvest->Validate({}, nullptr, engine::InvItemInfo::None()).first);
    Harvest();
    EXPECT_TRUE(movement.pullUp);
    EXPECT_EQ(InBag("Parsnip"), 1);
    EXPECT_EQ(reaped, std::vector<int32_t>{1});
    // An id of 0 with -1 growth days is how a cell without a plant reads.
    EXPECT_EQ(CellAt(6, 5)->plant.id, 0u);
    EXPECT_EQ(CellAt(6, 5)->plant.growthDays, -1);
    EXPECT_EQ(energyEvents, std::vector<int32_t>{1});
    Tick();
    EXPECT_FALSE(alive && alive->gameObject().activeSelf()) << "the crop object is gone";
}

TEST_F(ToolHarvestTest, AHighAgronomyCanYieldMoreThanOne) {
    SetAgronomy(10);
    // Eight harvests that each yield one have a chance of 0.25^8, about 1 in 65000, and the seed
    // makes the outcome repeatable.
    engine::Random::InitState(7);
    int more = 0;
    for (int i = 0; i < 8; ++i) {
        Crop(6, 5, 3);
        PointAt(6, 5);
        reaped.clear();
        Harvest();
        ASSERT_EQ(reaped.size(), 1u);
        more += reaped[0] > 1;
    }
    EXPECT_GT(more, 0) << "three in four harvests yield more at level 10";
    EXPECT_GT(InBag("Parsnip"), 8);
}

TEST_F(ToolHarvestTest, ACropExactlyAtTheHarvestDistanceIsOutOfReach) {
    Crop(7, 5, 3);  // its centre is (7.5, 5.5)
    // From x = 6.0 the distance is 1.5 and refused, from 6.01 it is 1.49 and allowed, so the limit
    // itself is out of reach.
    const struct {
        float playerX;
        bool valid;
    } cases[] = {{6.0f, false}, {6.01f, true}, {5.5f, false}};
    for (const auto& c : cases) {
        player->transform().SetPosition({c.playerX, 5.5f, 0});
        PointAt(7, 5);
        EXPECT_EQ(harvest->Validate({}, nullptr, engine::InvItemInfo::None()).first, c.valid) << c.playerX;
    }
}

TEST_F(ToolHarvestTest, AGrowingCropIsRefusedWithItsReasonAndAFullBagKeepsTheCrop) {
    Crop(6, 5, 2);
    PointAt(6, 5);
    EXPECT_EQ(harvest->Validate({}, nullptr, engine::InvItemInfo::None()),
              Tool::Validity(false, CursorValidityErrorEnum::ThePlantCantBeHarvestedItIsGrows));

    // This crop is ripe, so the refusal below comes from the full bag.
    Crop(4, 5, 3);
    Give("Stone", 4);  // every stack of the bag is taken
    PointAt(4, 5);
    {
        LogCapture log;
        EXPECT_FALSE(harvest->Validate({}, nullptr, engine::InvItemInfo::None()).first);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Message: "));
    }
    // Run despite the refusal: the steps themselves must keep the crop when the bag has no room.
    Harvest();
    EXPECT_EQ(InBag("Parsnip"), 0);
    EXPECT_NE(CellAt(4, 5)->plant.id, 0u) << "the crop stays";
    EXPECT_TRUE(reaped.empty());
    EXPECT_TRUE(energyEvents.empty());
}

TEST_F(ToolHarvestTest, TheClickHarvestsARipeCropAndLeavesAGrowingOneToTheToolInHand) {
    Crop(6, 5, 2);  // growing, on dug dry ground
    Hold("Watering Can");
    PointAt(6, 5);
    player->PlayerButtonUpClickInteractUseTool();
    // Gives the use frames to finish before its results are read.
    Tick(30);
    EXPECT_EQ(CellAt(6, 5)->daysSinceWatered, 0) << "the can watered the growing crop";
    EXPECT_EQ(InBag("Parsnip"), 0);

    Crop(4, 5, 3);  // ripe
    PointAt(4, 5);
    player->PlayerButtonUpClickInteractUseTool();
    Tick(30);
    EXPECT_EQ(InBag("Parsnip"), 1);
    // The can is still in hand, so a value of 0 here would mean that it had watered this cell too.
    EXPECT_EQ(CellAt(4, 5)->daysSinceWatered, -1) << "harvested instead of watered";
}
