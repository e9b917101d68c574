/*
 * Checks the content folder itself instead of made-up templates: the farm, town and forest doors
 * must lead to each other, and three buildings must each have a door in, a door out and a grid for
 * the interior. The fixture points Content at that folder, and the tests load or instantiate from
 * it, then compare door triggers with arrival spots. An arrival inside a trigger would send the
 * player straight on again. Each loop pass ends with an engine reset and a new SetRoot call, so
 * the next pass starts from an empty world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/scenes/SceneTeleport.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "world/buildings/Building.h"
#include "world/grid/SO_GridProperties.h"
#include "world/grid/TilemapGridProperties.h"

using namespace engine;

namespace {

// Half the player's body: a spot closer than this to a door's trigger would set it off at once.
constexpr float kPlayerHalf = 0.25f;

class BuildingContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
    }

    // Two boxes overlap when their centres are nearer on both axes than the sum of their half
    // sizes. For a trigger 1 wide, a spot 0.75 away in x is clear (0.5 + 0.25), while one 0.7 away
    // touches if y is close too. A door without a box touches nothing.
    static bool Touches(const SceneTeleport& door, Vector3 spot) {
        const auto* box = door.GetComponent<BoxCollider2D>();
        if (!box) return false;
        const Bounds b = box->bounds();
        return std::fabs(spot.x - b.center.x) < b.extents.x + kPlayerHalf &&
               std::fabs(spot.y - b.center.y) < b.extents.y + kPlayerHalf;
    }
    // Several scenes are loaded at once here, so the global search is narrowed to one of them.
    static std::vector<SceneTeleport*> DoorsIn(const Scene& scene) {
        std::vector<SceneTeleport*> doors;
        for (SceneTeleport* door : FindObjectsOfType<SceneTeleport>())
            if (door->gameObject().scene() == scene) doors.push_back(door);
        return doors;
    }
    // Teleport targets are stored as a cell's corner: cell (12, 7) becomes (12.5, 7.5), with z set
    // to 0.
    static Vector3 CentreOf(Vector3 cell) { return {cell.x + 0.5f, cell.y + 0.5f, 0}; }
};

}  // namespace

TEST_F(BuildingContentTest, TheFarmsDoorsToTownAndForestLeadBothWaysAndLandClearOfTheDoorBack) {
    const std::vector<std::pair<std::string, SceneName>> ways = {{"Scene1_Farm", SceneName::Scene2_Town},
                                                                 {"Scene2_Town", SceneName::Scene1_Farm},
                                                                 {"Scene1_Farm", SceneName::Scene5_NorthForest},
                                                                 {"Scene5_NorthForest", SceneName::Scene1_Farm}};
    for (const auto& [from, to] : ways) {
        SCOPED_TRACE(from);
        LogCapture cap;
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync(from)));
        // The first scene must still be loaded after this, because its door and the target's doors
        // are both read below.
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync(std::string(SceneNameToString(to)))));
        Tick();
        const SceneTeleport* door = nullptr;
        for (SceneTeleport* d : DoorsIn(SceneManager::GetSceneByName(from)))
            if (d->SceneNameGoto() == to) door = d;
        ASSERT_NE(door, nullptr);
        ASSERT_NE(door->GetComponent<BoxCollider2D>(), nullptr);
        EXPECT_TRUE(door->GetComponent<BoxCollider2D>()->isTrigger());
        const Vector3 arrival = CentreOf(door->scenePositionGoto);
        // Every door of the target scene counts, since landing in any of them would move the
        // player on.
        for (SceneTeleport* back : DoorsIn(SceneManager::GetSceneByName(std::string(SceneNameToString(to)))))
            EXPECT_FALSE(Touches(*back, arrival)) << back->gameObject().name();
        // The scenes' other parts want managers this test does not make; the doors read cleanly.
        EXPECT_FALSE(cap.Contains(LogLevel::Error, "SceneTeleport"));
        // Scene1_Farm takes part in all four pairs, so it has to be gone before the next load.
        Engine::Reset();
        Content::SetRoot(testsupport::ContentDir());
    }
}

TEST_F(BuildingContentTest, EachBuildingHasADoorInAnInteriorWithADoorOutAndAGridAsset) {
    for (const std::string name : {"PlayerHouse", "SmallCoop", "Hothouse"}) {
        SCOPED_TRACE(name);
        LogCapture cap;
        SceneManager::SetActiveScene(SceneManager::CreateScene("Scene1_Farm"));
        GameObject* building = Instantiate(name, {20.5f, 10, 0});
        ASSERT_NE(building, nullptr);
        const auto* kind = building->GetComponent<Building>();
        ASSERT_NE(kind, nullptr);
        const auto* door = building->GetComponentInChildren<SceneTeleport>();
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->SceneNameGoto(), SceneName::BuildingRuntimeScene);
        // Leaving puts the player half a cell up from the outside door, at that cell's centre.
        const Vector3 outside = door->transform().position() + door->transform().up() * 0.5f + Vector3(0.5f, 0.5f, 0);
        Tick();
        EXPECT_FALSE(Touches(*door, outside));

        // Checked before instantiating so that a wrong template name is printed in the failure.
        ASSERT_TRUE(Content::HasTemplate(kind->buildingInterior)) << kind->buildingInterior;
        GameObject* interior = Instantiate(kind->buildingInterior);
        ASSERT_NE(interior, nullptr);
        const auto* way = interior->GetComponentInChildren<SceneTeleport>(true);
        ASSERT_NE(way, nullptr);
        Tick();
        // The door outside holds the arrival cell, but the trigger to stay clear of is the one
        // inside.
        EXPECT_FALSE(Touches(*way, CentreOf(door->scenePositionGoto)));
        const auto* cells = interior->GetComponentInChildren<TilemapGridProperties>(true);
        ASSERT_NE(cells, nullptr);
        ASSERT_NE(cells->gridProperties, nullptr);
        EXPECT_TRUE(cells->gridProperties->TheSceneIsProceduralAndCanHaveMultipleInstances());
        EXPECT_GT(cells->gridProperties->gridWidth, 0);
        EXPECT_FALSE(cap.Contains(LogLevel::Error, ""));
        Engine::Reset();
        Content::SetRoot(testsupport::ContentDir());
    }
}
