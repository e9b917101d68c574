/*
 * Follows one obstacle through the loading events, which the test fires by hand. Finishing a load
 * closes the cells under the item's footprint, starting another reopens them, and an obstacle
 * outside the grid counts as done without closing anything.
 */
#include <gtest/gtest.h>

#include "BuildablesFixture.h"
#include "world/buildables/ItemNPCObstacle.h"

using namespace engine;
using namespace buildablestest;

TEST_F(BuildablesTest, AnObstacleBlocksItsItemsFootprintUntilLoadingStarts) {
    Content::RegisterTemplate("T_Boulder", R"({"name": "T_Boulder", "components": [
        {"type": "InvItemObject", "item": "Wooden Table"}, {"type": "ItemNPCObstacle"}]})");
    // Position (7.9, 3.2) falls in cell (7, 3). The 2 by 2 table reaches one cell left and one up
    // from there, giving x 6 to 7 and y 3 to 4.
    auto* obstacle = Instantiate("T_Boulder", {7.9f, 3.2f, 0})->GetComponent<ItemNPCObstacle>();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_FALSE(obstacle->init);
    EventHandler::CallAfterSceneLoadAndDataRestored();
    ASSERT_TRUE(obstacle->init);
    const std::pair<int, int> footprint[] = {{6, 3}, {6, 4}, {7, 3}, {7, 4}};
    for (const auto& [x, y] : footprint) {
        const auto& c = *Cell(x, y);
        EXPECT_TRUE(!c.isDiggable && !c.canDropItem && !c.canPlaceFurniture && c.isNPCObstacle) << x << "," << y;
        EXPECT_TRUE(c.buildables.empty()) << "an obstacle is no placed object";
    }
    EventHandler::CallLoadingDataFinished();  // already marked: nothing changes
    EXPECT_EQ(obstacle->occupiedTiles.size(), 4u);

    EventHandler::CallLoadingDataStarted();
    // Clearing the flag is what allows the next finished load to mark cells afresh, here at a new
    // position.
    EXPECT_FALSE(obstacle->init);
    EXPECT_TRUE(obstacle->occupiedTiles.empty());
    for (const auto& [x, y] : footprint) EXPECT_TRUE(Cell(x, y)->canPlaceFurniture && !Cell(x, y)->isNPCObstacle);

    // Off the grid: marked as done, nothing blocked.
    obstacle->transform().SetPosition({-5, -5, 0});
    EventHandler::CallLoadingDataFinished();
    EXPECT_TRUE(obstacle->init);
    EXPECT_TRUE(obstacle->occupiedTiles.empty());
}
