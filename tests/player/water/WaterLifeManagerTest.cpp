/*
 * Raises scene and dungeon events by hand and checks how the fish in the fixture's area come and
 * go in response. The tests never ask the manager to spawn or remove anything; it reacts to
 * EventHandler alone. Some effects show at once and others a frame or two later, so the ticks
 * between a call and its check are part of what is tested.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "dungeon/levels/DungeonManager.h"
#include "dungeon/levels/Generator.h"
#include "player/water/WaterLifeManager.h"
#include "tests/player/water/WaterFixture.h"

using BrindleMark::Water::WaterLifeManager;

namespace {

class WaterLifeManagerTest : public watertest::WaterSceneTest {
protected:
    void SetUp() override {
        WaterSceneTest::SetUp();
        manager = engine::GameObject::Create("WaterLifeManager")->AddComponent<WaterLifeManager>();
    }
    WaterLifeManager* manager = nullptr;
};

TEST_F(WaterLifeManagerTest, EachSceneEntrySpawnsNewFishAndTheUnloadRemovesThem) {
    EventHandler::CallAfterSceneLoadEvent("Scene1_Farm");
    EXPECT_EQ(area->FishCount(), 3);
    ASSERT_EQ(manager->WaterGOs().size(), 1u);
    // Kept only as an address to compare with later; it is not dereferenced after the unload has
    // removed the fish.
    const engine::GameObject* first = area->FishArray()[0].fish.get();
    EventHandler::CallBeforeSceneUnloadEvent();
    EXPECT_EQ(area->FishCount(), 0);
    EXPECT_FALSE(info->inited);
    // The slots are empty straight after the event, but the child objects are counted only after a
    // frame, when their destruction has been carried out.
    Tick();
    EXPECT_EQ(area->gameObject().childCount(), 0u);
    EventHandler::CallAfterSceneLoadEvent("Scene1_Farm");
    EXPECT_EQ(area->FishCount(), 3);
    EXPECT_NE(area->FishArray()[0].fish.get(), first);
}

TEST_F(WaterLifeManagerTest, InTheCaveFishComeOnlyOneFrameAfterTheLevelIsGenerated) {
    auto* dungeon = engine::GameObject::Create("DungeonManager")->AddComponent<BrindleMark::Dungeon::DungeonManager>();
    // Already in the cave before this load, as the dungeon manager keeps it with a level generator.
    dungeon->isInDungeon = true;
    engine::GameObject::Create("Generator")->AddComponent<BrindleMark::Dungeon::Generator>();
    EventHandler::CallAfterSceneLoadEvent("Scene4_Dungeon");
    EXPECT_EQ(area->FishCount(), 0);
    EventHandler::CallDungeonGenerationFinished();
    // The event by itself leaves the area empty; the fish are expected within the next two frames.
    EXPECT_EQ(area->FishCount(), 0);
    Tick(2);
    EXPECT_EQ(area->FishCount(), 3);
    // A new level: the old fish go, new ones come.
    const engine::GameObject* old = area->FishArray()[0].fish.get();
    EventHandler::CallDungeonGenerationFinished();
    EXPECT_EQ(area->FishCount(), 0);
    Tick(2);
    EXPECT_EQ(area->FishCount(), 3);
    EXPECT_NE(area->FishArray()[0].fish.get(), old);
}

TEST_F(WaterLifeManagerTest, AGeneratedLevelOutsideTheCaveAndAWaterWithoutItsComponentChangeNothing) {
    // Has the Water tag but no water component: it raises the found count to 2 and must not
    // disturb the real area.
    engine::GameObject::Create("Puddle")->SetTag("Water");
    EventHandler::CallAfterSceneLoadEvent("Scene1_Farm");
    EXPECT_EQ(manager->WaterGOs().size(), 2u);
    // This test sets up no dungeon, so the count has to stay at 3, neither dropping to 0 nor
    // growing.
    EventHandler::CallDungeonGenerationFinished();
    Tick(2);
    EXPECT_EQ(area->FishCount(), 3);
}

}  // namespace
