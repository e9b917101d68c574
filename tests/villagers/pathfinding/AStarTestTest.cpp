/*
 * Checks a small driver component that turns its moveNPC flag into a single path request for the
 * villager, who then walks to the chosen cell.
 */
#include <gtest/gtest.h>

#include "tests/villagers/npc/VillagerFixture.h"
#include "villagers/pathfinding/AStarTest.h"

namespace {

using namespace villagertest;
using BrindleMark::AStar2D::AStarTest;

class AStarTestDriverTest : public VillagerTest {};

TEST_F(AStarTestDriverTest, SendsTheVillagerToTheCellOnceWhenAsked) {
    Build(SceneName::Scene2_Town, {1, 1});
    LoadScene("Scene2_Town");
    auto* driver = engine::GameObject::Create("Driver")->AddComponent<AStarTest>();
    driver->npcPath = path;
    driver->sceneName = SceneName::Scene2_Town;
    driver->finishPosition = {4, 3};
    // The driver's start step runs in this frame and takes the movement component from the path it
    // was given, so npcPath must be set before it.
    Tick();
    EXPECT_EQ(driver->npcMovement.get(), movement);
    EXPECT_EQ(movement->npcFacingDirectionAtDestination, Direction::Down);

    Tick(3);
    EXPECT_FALSE(path->IsBuilding()) << "nothing until asked";
    driver->moveNPC = true;
    Tick();
    EXPECT_FALSE(driver->moveNPC) << "one request per setting";
    EXPECT_TRUE(path->IsBuilding());
    BuildFrames();
    ASSERT_NE(movement->NpcCurrentScheduleEvent(), nullptr);
    EXPECT_EQ(movement->NpcCurrentScheduleEvent()->npcFacingDirectionAtDestination, Direction::None);
    // The bound makes a villager who never arrives fail the check below instead of hanging the
    // test.
    for (int i = 0; i < 400 && CellOf() != engine::Vector2Int{4, 3}; ++i) Tick();
    EXPECT_EQ(CellOf(), (engine::Vector2Int{4, 3}));
}

}  // namespace
