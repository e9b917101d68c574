#include <gtest/gtest.h>

#include <vector>

#include "dungeon/levels/CaveFixture.h"
#include "dungeon/levels/DungeonSpawnInfo.h"
#include "dungeon/levels/SpawnResourcesTilemap.h"
#include "platform/engine/Random.h"

using namespace cavetest;
using BrindleMark::Dungeon::DungeonSpawnInfo;
using BrindleMark::Dungeon::Probability;
using BrindleMark::Dungeon::SpawnResourcesTilemap;

namespace {

class SpawnResourcesTilemapTest : public CaveTest {
protected:
    void SetUp() override {
        CaveTest::SetUp();
        EnterCave();
        spawner = engine::FindObjectOfType<SpawnResourcesTilemap>();
        ASSERT_NE(spawner, nullptr);
        LevelMap("Resources")->ClearAllTiles();
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) LevelMap("Resources")->SetTile({x, y, 0}, engine::TileAssets::Load("Dirt"));
    }
    std::vector<engine::Vector3> Spawned() const {
        std::vector<engine::Vector3> at;
        for (engine::GameObject* child : engine::GameObject::Find("Items")->children())
            if (!child->IsBeingDestroyed()) at.push_back(child->transform().position());
        return at;
    }
    void ClearSpawned() {
        for (engine::GameObject* child : engine::GameObject::Find("Items")->children()) engine::DestroyImmediate(child);
    }

    SpawnResourcesTilemap* spawner = nullptr;
};

}  // namespace

TEST_F(SpawnResourcesTilemapTest, OneSeedSpawnsOnTheSameCellsAndAnInactiveSpawnerTouchesNothing) {
    spawner->spawnInfo->spawnChance = 0.3f;
    spawner->dungeon->seed = 99;
    ClearSpawned();
    spawner->SetActive(true);
    spawner->SpawnResources();
    const std::vector<engine::Vector3> first = Spawned();
    EXPECT_GT(first.size(), 10u);
    EXPECT_LT(first.size(), 60u);
    ClearSpawned();
    spawner->SpawnResources();
    EXPECT_EQ(Spawned(), first);

    ClearSpawned();
    spawner->SetActive(false);
    engine::Random::InitState(5);
    const float expected = engine::Random::value();
    engine::Random::InitState(5);
    spawner->SpawnResources();
    EXPECT_TRUE(Spawned().empty());
    EXPECT_EQ(engine::Random::value(), expected) << "the global generator is not reseeded";
}

TEST_F(SpawnResourcesTilemapTest, ChanceZeroPlacesNothingAndChanceOnePlacesOnEveryCell) {
    spawner->SetActive(true);
    for (const auto& [chance, count] : std::vector<std::pair<float, size_t>>{{0.0f, 0}, {1.0f, 100}}) {
        ClearSpawned();
        spawner->spawnInfo->spawnChance = chance;
        spawner->SpawnResources();
        EXPECT_EQ(Spawned().size(), count) << chance;
    }
}

TEST(DungeonSpawnInfoTest, EntriesAreFilteredByLevelAndPickedByRunningWeight) {
    DungeonSpawnInfo info;
    info.prefabAndProbability = {{"Light", 1, 1, 9}, {"Heavy", 3, 1, 9}, {"Third", 5, 3, 3}, {"Light", 7, 1, 9}};
    info.Init(1);
    ASSERT_EQ(info.AllAvailablePrefabsAtLevel().size(), 2u) << "the repeated template is kept once";
    EXPECT_FLOAT_EQ(info.SumOfProbabilities(), 4);
    struct Case {
        float r;
        const char* pick;
    } cases[] = {{0, "Light"}, {1, "Light"}, {1.0001f, "Heavy"}, {4, "Heavy"}, {4.5f, ""}};
    for (const Case& c : cases) EXPECT_EQ(info.PickAt(c.r), c.pick) << c.r;
    info.Init(3);
    EXPECT_EQ(info.AllAvailablePrefabsAtLevel().size(), 3u);
    EXPECT_EQ(info.AllAvailablePrefabsAtLevel()[2].prefab, "Third");
    for (int level : {2, 4}) {
        info.Init(level);
        EXPECT_EQ(info.AllAvailablePrefabsAtLevel().size(), 2u) << level;
    }
    DungeonSpawnInfo empty;
    empty.Init(1);
    EXPECT_EQ(empty.GetRandomPrefab(), "");
}
