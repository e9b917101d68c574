/*
 * Pins down the state kept for one grid cell. A record holds current flags, which may change,
 * beside initial ones set through the Init methods, and the tests follow how a fresh record and a
 * restored one both go back to the initial set. Day counters start at -1 and the crop at none. The
 * remaining tests cover records handed out in blocks, the list of buildables and the rule for
 * planting.
 */
#include <gtest/gtest.h>

#include "world/grid/GridPropertyDetails.h"

namespace {

// The record only compares buildables by identity, so any distinct addresses will do.
BuildableItemBase* FakeBuildable(int& slot) {
    return reinterpret_cast<BuildableItemBase*>(&slot);
}

TEST(GridPropertyDetailsTest, DefaultRecordIsAnUndugEmptyCell) {
    const GridPropertyDetails record(Vector2IntSerializable(-3, 8));
    EXPECT_EQ(record.gridX, -3);
    EXPECT_EQ(record.gridY, 8);
    EXPECT_EQ(record.daysSinceDug, -1);
    EXPECT_EQ(record.daysSinceWatered, -1);
    EXPECT_EQ(record.plant, PlantDetails::None);
    EXPECT_TRUE(record.Buildables().empty());
    EXPECT_FALSE(record.isDiggable || record.canDropItem || record.canPlaceFurniture || record.isPath ||
                 record.isNPCObstacle || record.IsDiggableInitial || record.CanDropItemInitial ||
                 record.CanPlaceFurnitureInitial || record.IsPathInitial || record.IsNPCObstacleInitial);
}

// The source differs from its authored state in both directions: one flag was switched off,
// another switched on without its initial twin. The new record must take over neither change, so
// isDiggable comes back true and canDropItem false.
TEST(GridPropertyDetailsTest, NewFromInitialValuesTakesOnlyCoordinatesAndAuthoredFlags) {
    GridPropertyDetails other(Vector2IntSerializable(4, 5));
    other.InitDiggable(true);
    other.InitIsNPCObstacle(true);
    other.isDiggable = false;  // changed since authored
    other.canDropItem = true;  // current only
    other.daysSinceDug = 0;
    other.daysSinceWatered = 0;
    other.plant = {12, 3, true};
    const auto fresh = GridPropertyDetails::NewFromInitialValues(other);
    EXPECT_EQ(fresh->gridX, 4);
    EXPECT_EQ(fresh->gridY, 5);
    EXPECT_TRUE(fresh->isDiggable && fresh->IsDiggableInitial);
    EXPECT_TRUE(fresh->isNPCObstacle && fresh->IsNPCObstacleInitial);
    EXPECT_FALSE(fresh->canDropItem);
    EXPECT_EQ(fresh->daysSinceDug, -1);
    EXPECT_EQ(fresh->daysSinceWatered, -1);
    EXPECT_EQ(fresh->plant, PlantDetails::None);
}

// The block is destroyed at the end of the inner scope while one record is still held. Writing to
// that record and growing its vector afterwards works only if the single remaining pointer keeps
// its memory alive.
TEST(GridPropertyDetailsTest, ARecordOfABlockIsFreshAndOutlivesTheOthers) {
    std::shared_ptr<GridPropertyDetails> kept;
    {
        auto block = GridPropertyDetails::NewBlock(3);
        ASSERT_EQ(block.size(), 3u);
        EXPECT_NE(block[0].get(), block[1].get());
        EXPECT_EQ(block[2]->daysSinceDug, -1);
        EXPECT_EQ(block[2]->plant, PlantDetails::None);
        kept = block[1];
    }
    kept->daysSinceDug = 4;
    kept->buildables.resize(8);  // the record is still owned memory, not freed with its neighbours
    EXPECT_EQ(kept->daysSinceDug, 4);
    EXPECT_TRUE(GridPropertyDetails::NewBlock(0).empty());
}

TEST(GridPropertyDetailsTest, RestoreGridToInitialValuesUndoesEveryCurrentFlag) {
    GridPropertyDetails record;
    record.InitDiggable(true);
    record.InitCanDropItem(true);
    record.InitCanPlaceFurniture(true);
    record.InitIsPath(false);
    record.InitIsNPCObstacle(false);
    // Each current flag is set to the opposite of its initial value, so a flag that the restore
    // left out would fail the checks below.
    record.isDiggable = record.canDropItem = record.canPlaceFurniture = false;
    record.isPath = record.isNPCObstacle = true;
    record.RestoreGridToInitialValues();
    EXPECT_TRUE(record.isDiggable && record.canDropItem && record.canPlaceFurniture);
    EXPECT_FALSE(record.isPath || record.isNPCObstacle);
}

TEST(GridPropertyDetailsTest, BuildablesAreListedOnceAndRemovedByIdentity) {
    int a = 0, b = 0;
    GridPropertyDetails record;
    record.AddBuildableItem(FakeBuildable(a));
    record.AddBuildableItem(FakeBuildable(b));
    // Adding a listed item again leaves the first entry where it is; likewise the second removal
    // below finds nothing and changes nothing.
    record.AddBuildableItem(FakeBuildable(a));
    EXPECT_EQ(record.Buildables(), (std::vector<BuildableItemBase*>{FakeBuildable(a), FakeBuildable(b)}));
    record.RemoveBuildableItem(FakeBuildable(a));
    record.RemoveBuildableItem(FakeBuildable(a));
    EXPECT_EQ(record.Buildables(), (std::vector<BuildableItemBase*>{FakeBuildable(b)}));
    record.ClearBuildableItems();
    EXPECT_TRUE(record.Buildables().empty());
}

TEST(GridPropertyDetailsTest, SeedsNeedADugCellWithoutACrop) {
    struct Case {
        int32_t dug;
        uint32_t plantId;
        bool canPlant;
    };
    for (const Case& c : {Case{-1, 0, false}, Case{0, 0, true}, Case{3, 0, true}, Case{0, 1034, false}}) {
        GridPropertyDetails record;
        record.daysSinceDug = c.dug;
        record.plant.id = c.plantId;
        EXPECT_EQ(record.CanPlantSeed(), c.canPlant) << c.dug << " " << c.plantId;
        // Looks at the crop alone: for the undug cell with id 0 it is true although CanPlantSeed
        // is false.
        EXPECT_EQ(PlantDetails::CanPlant(record.plant), c.plantId == 0);
    }
}

}  // namespace
