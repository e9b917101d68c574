/*
 * Exercises the watering can on grid cells whose daysSinceDug and daysSinceWatered counters hold
 * the state, with -1 for a cell not dug or not watered. The first three tests call the tool's
 * methods directly; the last goes through the player, from a held can and a pointed cell to the
 * press and release handlers. Energy events and sounds add up within a test, so later checks count
 * on from earlier ones.
 */
#include <gtest/gtest.h>

#include "player/Player.h"
#include "player/tools/ToolWateringCan.h"
#include "tests/player/tools/FarmToolFixture.h"
#include "world/grid/GridPropertyDetails.h"

using BrindleMark::UI::CursorValidityErrorEnum;

namespace {

class ToolWateringCanTest : public farmtooltest::FarmToolTest {
protected:
    void SetUp() override {
        FarmToolTest::SetUp();
        can = Asset<ToolWateringCan>("ToolWateringCan");
        ASSERT_TRUE(can);
    }
    std::shared_ptr<ToolWateringCan> can;
};

}  // namespace

TEST_F(ToolWateringCanTest, OnlyDugDryGroundCanBeWateredAndNoCaseShowsAnError) {
    const struct {
        const char* name;
        int dug;
        int watered;
        bool valid;
    } cases[] = {
        {"grass", -1, -1, false},
        {"dug and dry", 0, -1, true},
        {"dug and watered", 0, 0, false},
    };
    // Every row reuses cell (1, 1), so both counters are written each time and nothing carries
    // over from the row before.
    for (const auto& c : cases) {
        const Tool::Cell cell = CellAt(1, 1);
        cell->daysSinceDug = c.dug;
        cell->daysSinceWatered = c.watered;
        EXPECT_EQ(can->Validate({}, cell, engine::InvItemInfo::None()),
                  Tool::Validity(c.valid, CursorValidityErrorEnum::None))
            << c.name;
    }
    // With no cell there are no counters to read; the can must answer invalid rather than
    // dereference the null.
    EXPECT_FALSE(can->Validate({}, nullptr, engine::InvItemInfo::None()).first);
    EXPECT_EQ(can->GetAnimationType(), PartVariantType::WateringCan);
    EXPECT_FLOAT_EQ(can->GetLongPressUseToolAnimationPause(), 0.4f);
}

TEST_F(ToolWateringCanTest, WateringTakesEnergyOnlyForADryCellButAlwaysPlaysASound) {
    const Tool::Cell cell = CellAt(2, 2);
    cell->daysSinceDug = 0;
    can->DoAfterUseToolAnimation(cell, engine::InvItemInfo::None(), {1, 0, 0});
    EXPECT_EQ(cell->daysSinceWatered, 0);
    EXPECT_EQ(energyEvents, std::vector<int32_t>{3});
    EXPECT_EQ(Played("PlantWatering"), 1);
    // The first use set daysSinceWatered to 0, so this one finds the same cell already watered.
    can->DoAfterUseToolAnimation(cell, engine::InvItemInfo::None(), {1, 0, 0});
    EXPECT_EQ(energyEvents, std::vector<int32_t>{3}) << "already watered: no energy";
    EXPECT_EQ(Played("PlantWatering"), 2);
    EXPECT_EQ(dug, 0) << "watering raises no dig event";
}

TEST_F(ToolWateringCanTest, ALongPressWatersEveryDugDryCellWithASoundAndEnergyEach) {
    Tool::Cells cells = Row(3, 3, 3);
    for (const auto& cell : cells) cell->daysSinceDug = 0;
    // Its daysSinceDug stays at -1, so the group of four yields three watered cells, three costs
    // and three sounds.
    cells.push_back(CellAt(6, 3));  // grass
    can->DoBeforeUseToolLongPressAnimation(cells, engine::InvItemInfo::None(), {-1, 0, 0}, movement);
    EXPECT_TRUE(movement.isLiftingToolLeft);
    can->DoAfterUseToolLongPressAnimation(cells, engine::InvItemInfo::None(), {-1, 0, 0});
    for (int x : {3, 4, 5}) EXPECT_EQ(CellAt(x, 3)->daysSinceWatered, 0) << x;
    EXPECT_EQ(CellAt(6, 3)->daysSinceWatered, -1);
    EXPECT_EQ(energyEvents, (std::vector<int32_t>{3, 3, 3}));
    EXPECT_EQ(Played("PlantWatering"), 3) << "three sounds in the same frame";
}

TEST_F(ToolWateringCanTest, AReleaseBeforeTheLongPressCompletesWatersOneCellAndHidesTheEffect) {
    // Cells 6 to 8 are dug so that a long press would have further cells to water; cell 4 serves
    // the cancelled press below.
    for (int x : {4, 6, 7, 8}) CellAt(x, 5)->daysSinceDug = 0;
    Hold("Watering Can");
    PointAtCell(6, 5);
    Tick();
    player->PlayerInteractUseToolGoingToDoLongPress();
    EXPECT_TRUE(EffectShown());
    EXPECT_TRUE(player->movementInfo.holding);
    player->PlayerButtonUpClickInteractUseTool();
    Tick(30);
    EXPECT_EQ(CellAt(6, 5)->daysSinceWatered, 0);
    // Cell 7 is dug and dry, so it is the early release that leaves it unwatered.
    EXPECT_EQ(CellAt(7, 5)->daysSinceWatered, -1);
    EXPECT_FALSE(EffectShown());
    // Cancelled while held: the flags and the effect go.
    PointAtCell(4, 5);
    Tick();
    player->PlayerInteractUseToolGoingToDoLongPress();
    ASSERT_TRUE(EffectShown());
    PointAtCell(2, 2);  // grass: the group is not valid
    Tick();
    player->PlayerInteractUseToolGoingToDoLongPress();
    EXPECT_FALSE(player->movementInfo.holding);
    EXPECT_FALSE(EffectShown());
}
