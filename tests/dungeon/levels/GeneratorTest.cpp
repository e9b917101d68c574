#include <gtest/gtest.h>

#include <vector>

#include "dungeon/levels/CaveFixture.h"
#include "dungeon/levels/Generator.h"
#include "dungeon/levels/RandomPrefabBossCheckDungeonKey.h"

using namespace cavetest;

namespace {

class GeneratorTest : public CaveTest {
protected:
    void SetUp() override {
        CaveTest::SetUp();
        EnterCave();
        generator = dungeon->DungeonGenerator();
        ASSERT_NE(generator, nullptr);
    }

    struct Level {
        engine::DungeonLayout layout;
        std::vector<engine::Vector3Int> floor, resources;
        bool operator==(const Level&) const = default;
    };
    Level Make(int32_t seed) {
        generator->SetSeed(seed);
        generator->GenerateNew(0);
        return {generator->runtimeDungeon->Layout(), Painted("Floor"), Painted("Resources")};
    }

    Generator* generator = nullptr;
};

int finished = 0;
void Finished() {
    ++finished;
}

}  // namespace

TEST_F(GeneratorTest, OneSeedGivesTheSameRoomsDoorwaysAndMergedTilesWhateverCameBetween) {
    const Level first = Make(2024);
    EXPECT_EQ(first.floor.size(), 4u * 36u);
    EXPECT_EQ(first.resources.size(), 4u);
    for (int32_t other : {1, -9, 77}) (void)Make(other);
    EXPECT_EQ(Make(2024), first);
    EXPECT_NE(Make(2025).layout, first.layout);
    EXPECT_EQ(generator->GetSeed(), 2025);
}

TEST_F(GeneratorTest, EachGenerationCompletesOnceAndIsAnnouncedOnceAfterTheMerge) {
    int completes = 0;
    const int id = generator->runtimeDungeon->SubscribeStatus(
        [&](engine::DungeonLayoutGenerator&, engine::GenerationStatus status) {
            if (status == engine::GenerationStatus::Complete) ++completes;
        });
    finished = 0;
    EventHandler::OnDungeonGenerationFinished.Subscribe(&Finished);
    generator->GenerateInternal(1);
    generator->GenerateInternal(0);
    EventHandler::OnDungeonGenerationFinished.Unsubscribe(&Finished);
    generator->runtimeDungeon->UnsubscribeStatus(id);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(finished, 2) << "the merge and the spawner subscribe once however often they are prepared";
    EXPECT_EQ(engine::FindObjectsOfType<engine::Grid>().size(), 5u) << "the level grid and four rooms";
    for (const engine::GeneratedRoom& room : generator->runtimeDungeon->Rooms())
        EXPECT_EQ(room.object->FindChild("Floor"), nullptr) << "room tilemaps go once merged";

    generator->GenerateInternal(5);
    EXPECT_EQ(generator->runtimeDungeon->Rooms().size(), 4u) << "a level without a flow makes nothing";
}

TEST_F(GeneratorTest, TheExitRoomIsTheDeepestMainPathRoomAndClearingEmptiesTheLevelGrid) {
    Make(3);
    const auto& rooms = generator->runtimeDungeon->Rooms();
    EXPECT_EQ(generator->GetCenterOfExitRoom(), rooms.back().position);
    EXPECT_EQ(rooms.back().placement.templateName, "ExitRoom");
    generator->ClearLevel();
    EXPECT_TRUE(Painted("Floor").empty());
    EXPECT_TRUE(Painted("Resources").empty());
}

TEST_F(GeneratorTest, TheBossPropPlacesItsBossUntilTheBossIsDefeated) {
    Make(4);
    EXPECT_NE(engine::GameObject::Find("Boss(Clone)"), nullptr);
    auto* prop = engine::FindObjectOfType<BrindleMark::Dungeon::RandomPrefabBossCheckDungeonKey>();
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->GetRandomPrefab(), "Boss");
    dungeon->SetKeyForBossInDungeon(EnemyType::BossSlime);
    Make(4);
    EXPECT_EQ(engine::GameObject::Find("Boss(Clone)"), nullptr);
    EXPECT_EQ(Slimes(), 4) << "the other props still place";

    BrindleMark::Dungeon::RandomPrefabBossCheckDungeonKey empty;
    EXPECT_EQ(empty.GetRandomPrefab(), "");
}

TEST_F(GeneratorTest, StatisticsAreWrittenOnlyWithDebugOn) {
    Make(11);
    const std::string& text = generator->InfoText();
    EXPECT_EQ(text.rfind("Seed: 11\n\n## TIME TAKEN ##\n", 0), 0u) << text;
    for (const char* line : {"\tMain Path: 4\n", "\tBranch Paths: 0\n", "\tTotal: 4\n", "Retry Count: 0\n",
                             "Press 'F1' to toggle this information\n", "Press 'R' to generate a new layout\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    generator->debug = false;
    Make(12);
    EXPECT_EQ(generator->InfoText().find("Seed: 12"), std::string::npos);
}
