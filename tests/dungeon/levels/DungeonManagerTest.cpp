/*
 * Checks how the manager makes, stores and restores cave levels across visits, dates and depths,
 * and what it announces on the way. Entering sets level zero and then restores the level's record
 * or generates a new one; leaving stores the records. Level records are kept under scene, date and
 * level, while the common record with the deepest level and the boss entries is kept under the
 * scene alone and outlasts the day. Listeners are free functions writing to file-level vectors, so
 * a test clears the vector it reads before subscribing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "dungeon/levels/CaveFixture.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RunSeed.h"
#include "platform/engine/SystemClock.h"
#include "support/EngineFixture.h"

using BrindleMark::Dungeon::DungeonManager;

namespace {

std::vector<int32_t> announced;
// Packs two values into one number: index 3 with serial number 4 becomes 304, and index 0 becomes
// 1. An announcement made before the level was stored would show in the last digits.
void Announce(int32_t level) {
    // Raised after the level is stored.
    announced.push_back(level * 100 + DungeonManager::Instance()->DungeonLevelSerialNumber());
}

class DungeonManagerTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(DungeonManagerTest, SettingTheLevelAnnouncesItAndTheSerialNumberCountsFromOne) {
    auto* dungeon = engine::GameObject::Create("DungeonManager")->AddComponent<DungeonManager>();
    ASSERT_EQ(DungeonManager::Instance(), dungeon);
    EXPECT_FALSE(dungeon->IsInDungeon());
    EXPECT_EQ(dungeon->DungeonLevelSerialNumber(), 1);
    announced.clear();
    dungeon->DungeonLevelChanged.Subscribe(&Announce);
    // The repeated 3 shows that setting the present level again is announced too.
    for (int32_t level : {0, 3, 3}) dungeon->SetDungeonLevel(level);
    dungeon->DungeonLevelChanged.Unsubscribe(&Announce);
    EXPECT_EQ(announced, (std::vector<int32_t>{1, 304, 304}));
    EXPECT_EQ(dungeon->DungeonLevel(), 3);
}

namespace {

using BrindleMark::Dungeon::DungeonCommonSaveData;
using BrindleMark::Dungeon::DungeonSaveData;
using cavetest::CaveTest;

class CaveManagerTest : public CaveTest {
protected:
    std::vector<engine::Vector3Int> FloorNow() const { return Painted("Floor"); }
    const DungeonSaveData& Slot(int level) const { return *(*dungeon->LevelRecords())[static_cast<size_t>(level)]; }
};

// Keeps the scene with the serial number, so that two arrivals can be compared as a whole.
std::vector<std::pair<SceneName, int32_t>> reached;
void Reached(SceneName scene, int32_t level) {
    reached.emplace_back(scene, level);
}

std::vector<std::string> decisions;
void Decided(EnemyType type, const std::string& key) {
    decisions.push_back(std::string(ToString(type)) + ":" + key);
}

}  // namespace

TEST_F(CaveManagerTest, LevelKeysNameTheSceneTheDateAndTheLevelAndAreEmptyOutsideTheCave) {
    EXPECT_EQ(dungeon->GetDungeonKey(2), "");
    EXPECT_EQ(dungeon->GetDungeonCommonInfoKey(), "");
    engine::Content::RegisterScene("Scene4_Dungeon",
                                   R"({"objects": [{"name": "G", "components": [{"type": "Generator"}]}]})");
    ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Scene4_Dungeon")));
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Scene4_Dungeon"));
    EventHandler::CallAfterSceneLoadEvent("Scene4_Dungeon");
    // The key is joined without separators: scene name, fixed text, day 7, Summer, year 2024 and
    // then level 2, which is why it ends in 20242.
    EXPECT_EQ(dungeon->GetDungeonKey(2), "Scene4_DungeondaySeasonYearDungeonLevel7Summer20242");
    EXPECT_EQ(dungeon->GetDungeonCommonInfoKey(), "Scene4_Dungeon");
}

TEST_F(CaveManagerTest, EnteringAnnouncesLevelZeroBeforeTheRestoreAndMakesALevelWithResources) {
    announced.clear();
    dungeon->DungeonLevelChanged.Subscribe(&Announce);
    EnterCave();
    dungeon->DungeonLevelChanged.Unsubscribe(&Announce);
    // A single 1 means that level index 0 was announced once, with serial number 1.
    EXPECT_EQ(announced, (std::vector<int32_t>{1}));
    EXPECT_TRUE(dungeon->IsInDungeon());
    EXPECT_FALSE(dungeon->RestoringDungeon());
    EXPECT_EQ(dungeon->Seed(), dungeon->DungeonGenerator()->GetSeed());
    // Each of the four rooms brings 36 floor tiles, so a smaller count would mean that rooms
    // overlap or were not merged.
    EXPECT_EQ(Painted("Floor").size(), 4u * 36u) << "four rooms merged into the level grid";
    EXPECT_EQ(Slimes(), 4);
    EXPECT_EQ(Rocks(), 4);
    EXPECT_NE(dungeon->DungeonGenerator()->InfoText().find("Total: 4"), std::string::npos);
}

TEST_F(CaveManagerTest, TheSameDayTheLevelComesBackAsLeftAndALaterDayItIsNew) {
    EnterCave();
    const std::vector<engine::Vector3Int> floor = FloorNow();
    const int32_t seed = dungeon->Seed();
    // One slime killed, one rock mined.
    engine::DestroyImmediate(&engine::FindObjectsOfType<enemiestest::Enemy>().front()->gameObject());
    engine::DestroyImmediate(&engine::FindObjectsOfType<engine::InvItemObject>().front()->gameObject());
    dungeon->SetKeyForBossInDungeon(EnemyType::BossSlime);
    LeaveCave();
    EXPECT_FALSE(dungeon->IsInDungeon());

    EnterCave();
    EXPECT_TRUE(dungeon->RestoringDungeon());
    EXPECT_EQ(dungeon->Seed(), seed);
    EXPECT_EQ(FloorNow(), floor);
    EXPECT_EQ(Slimes(), 3) << "the killed slime stays gone and no prop places a new one";
    EXPECT_EQ(Rocks(), 3) << "the mined rock stays gone and no resources are spawned";
    LeaveCave();

    // The date is part of the level's key, so on the 8th no record is found and the level is
    // generated. The boss entry sits in the common record, whose key has no date.
    SetDate(8, Season::Summer, 2024);
    EnterCave();
    EXPECT_FALSE(dungeon->RestoringDungeon());
    EXPECT_NE(dungeon->Seed(), seed);
    EXPECT_EQ(Slimes(), 4);
    EXPECT_EQ(Rocks(), 4);
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossSlime)) << "boss entries outlast the day";
    EXPECT_EQ(engine::GameObject::Find("Boss(Clone)"), nullptr) << "a defeated boss is left out";
}

TEST_F(CaveManagerTest, UnderAPinnedClockEachDayAndDepthStillGetsItsOwnLevel) {
    const engine::LocalDateTime pinned{2026, 12, 29, 10, 0, 0, 0};
    EnterCave();
    const int32_t first = dungeon->Seed();
    dungeon->ChangeDungeonLevel(1);
    EXPECT_FALSE(dungeon->RestoringDungeon());
    // With no time passed between the two levels, the clock alone cannot tell their seeds apart;
    // the depth has to count as well.
    EXPECT_NE(dungeon->Seed(), first) << "the deeper level, made at the same moment";
    dungeon->ChangeDungeonLevel(0);
    // Going back up restores the first level from its record, seed included, rather than making it
    // again.
    EXPECT_EQ(dungeon->Seed(), first);
    LeaveCave();
    SetDate(8, Season::Summer, 2024);
    // Set right before the entry, so that the level is made at the pinned moment and only the
    // game's date is new.
    engine::SystemClock::SetOverride(pinned);
    EnterCave();
    EXPECT_FALSE(dungeon->RestoringDungeon());
    EXPECT_NE(dungeon->Seed(), first) << "the next day's level, made at the same moment";
}

namespace {

// Four rooms whose six spots each place a slime at even odds, drawn from the engine's random.
class PinnedCaveTest : public CaveManagerTest {
protected:
    void SetUp() override {
        CaveManagerTest::SetUp();
        std::string spots;
        // Spots stand at x 0 to 5 on a floor of six by six tiles. Six spots in four rooms allow at
        // most 24 slimes.
        for (int i = 0; i < 6; ++i)
            spots += engine::Concat(R"(, {"name": "Spot)", i, R"(", "position": [)", i, R"(, 2, 0], "components": [
                {"type": "RandomPrefabProp", "chanceOfSpawning": 0.5, "props": [{"template": "Slime"}]}]})");
        const std::string floor = R"("components": [{"type": "Grid"}], "children": [{"name": "Floor",
            "components": [{"type": "Tilemap", "tiles": [{"tile": "Dirt", "from": [0, 0], "to": [5, 5]}]}]})";
        // Both templates get the same floor and spots, so the exit room counts like the others.
        for (const char* name : {"Room", "ExitRoom"})
            engine::Content::RegisterTemplate(name, engine::Concat(R"({"name": ")", name, "\", ", floor, spots, "]}"));
        engine::RunSeed::SetOverride(55);
    }
    void TearDown() override {
        // The override is global and would otherwise stay in force for the tests that run
        // afterwards.
        engine::RunSeed::ClearOverride();
        CaveManagerTest::TearDown();
    }

    // A first visit to the cave after the engine's random drew `draws` numbers elsewhere: where its
    // slimes stand and the next number the stream gives. The manager is then made afresh, so that
    // the next visit makes the level anew.
    std::pair<std::vector<std::pair<float, float>>, float> VisitAfter(int draws) {
        // The numbers are thrown away; drawing them only moves the stream on before the level is
        // made.
        for (int i = 0; i < draws; ++i) engine::Random::value();
        EnterCave();
        EXPECT_FALSE(dungeon->RestoringDungeon());
        std::vector<std::pair<float, float>> slimes;
        for (const auto* enemy : engine::FindObjectsOfType<enemiestest::Enemy>())
            slimes.emplace_back(enemy->transform().position().x, enemy->transform().position().y);
        // Read before the cave is left, so it shows where the level's own draws have brought the
        // stream.
        const float next = engine::Random::value();
        LeaveCave();
        // The old manager takes its stored records with it, and without them the next visit on the
        // same date cannot restore the level. It is destroyed immediately so that it is gone
        // before its successor is made, and the fixture's pointer is set to the new one.
        engine::DestroyImmediate(&dungeon->gameObject());
        dungeon = engine::GameObject::Create("DungeonManager")->AddComponent<DungeonManager>();
        dungeon->SetISaveableUniqueID("dungeon-manager");
        return {slimes, next};
    }
};

}  // namespace

TEST_F(PinnedCaveTest, UnderAPinnedSeedALevelIsTheSameWhateverTheRunDrewBeforeIt) {
    const auto first = VisitAfter(0);
    // At even odds about half of the 24 spots are filled. The bounds rule out a level without
    // slimes or with all of them, which would match on later visits without any draw being tested.
    EXPECT_GT(first.first.size(), 2u);
    EXPECT_LT(first.first.size(), 24u) << "some spots stay empty: the odds were drawn";
    for (int draws : {1, 7, 1000}) {
        const auto later = VisitAfter(draws);
        EXPECT_EQ(later.first, first.first) << "after " << draws << " draws";
        // Exact equality of the floats is intended, as the stream has to stand at the very same
        // place.
        EXPECT_EQ(later.second, first.second) << "the level's own draws go on from its start";
    }
}

TEST_F(PinnedCaveTest, UnpinnedTheLevelDrawsOnFromTheRunsStream) {
    // Undoes the pin from SetUp, so the level no longer restarts the stream and the two states set
    // below carry into it.
    engine::RunSeed::ClearOverride();
    engine::Random::InitState(9);
    const auto first = VisitAfter(0);
    engine::Random::InitState(10);
    EXPECT_NE(VisitAfter(0).first, first.first) << "the same level seed, another stream before it";
}

TEST_F(CaveManagerTest, MidnightInsideTheCaveKeepsTheLevelsSlotsUntilTheCaveIsLeft) {
    EnterCave();
    const int32_t first = dungeon->Seed();
    AdvanceDeviceClock();
    dungeon->ChangeDungeonLevel(1);
    // The date changes while the cave is in play. The way back to level 0 uses the slot already
    // held and does not look for a record of the 8th.
    SetDate(8, Season::Summer, 2024);
    dungeon->ChangeDungeonLevel(0);
    EXPECT_TRUE(dungeon->RestoringDungeon());
    EXPECT_EQ(dungeon->Seed(), first) << "the slot is used whatever day it names";
    // Leaving on the 8th stores the slots under the keys of the 8th, where the entry on the same
    // day finds them.
    LeaveCave();
    EnterCave();
    EXPECT_EQ(dungeon->Seed(), first) << "stored under today's keys, so the level holds after midnight";
    // Leaving on the 9th stores under the 9th, so the entry on the 10th finds nothing and makes a
    // new level.
    SetDate(9, Season::Summer, 2024);
    LeaveCave();
    SetDate(10, Season::Summer, 2024);
    EnterCave();
    EXPECT_NE(dungeon->Seed(), first);
}

TEST_F(CaveManagerTest, ChangingLevelsPlacesThePlayerRecordsTheDeepestAndRefusesLevelsAboveTheFirst) {
    EnterCave();
    // Made only after the cave was entered, so the positions checked below come from the level
    // changes and not from the entry.
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->SetTag("Player");
    reached.clear();
    EventHandler::OnDungeonLevelReached.Subscribe(&Reached);
    AdvanceDeviceClock();
    dungeon->ChangeDungeonLevel(1);
    EXPECT_EQ(player->transform().position(), engine::Vector3(-3, 1, 0));
    EXPECT_EQ(dungeon->DungeonLevel(), 1);
    EXPECT_EQ(dungeon->CommonRecord().GetCaveDeepestLevel(), 1);
    const int32_t second = dungeon->Seed();

    announced.clear();
    dungeon->DungeonLevelChanged.Subscribe(&Announce);
    // The cave has two levels, indices 0 and 1. Asking for index 2 rebuilds index 1 and puts the
    // player in the exit room instead of at the arrival point; the level is not announced as
    // changed, but it is reported as reached again.
    dungeon->ChangeDungeonLevel(2);
    EXPECT_TRUE(announced.empty()) << "beyond the last level nothing is announced";
    EXPECT_EQ(dungeon->DungeonLevel(), 1);
    EXPECT_EQ(dungeon->Seed(), second) << "the last level is rebuilt from its record";
    EXPECT_EQ(dungeon->CommonRecord().GetCaveDeepestLevel(), 1);
    EXPECT_EQ(player->transform().position(), dungeon->DungeonGenerator()->GetCenterOfExitRoom());

    dungeon->ChangeDungeonLevel(0);
    EXPECT_EQ(player->transform().position(), dungeon->DungeonGenerator()->GetCenterOfExitRoom());
    // Refused without a trace: the level stays 0, and neither list gets an entry for it.
    dungeon->ChangeDungeonLevel(-1);
    dungeon->DungeonLevelChanged.Unsubscribe(&Announce);
    EventHandler::OnDungeonLevelReached.Unsubscribe(&Reached);
    EXPECT_EQ(dungeon->DungeonLevel(), 0);
    EXPECT_EQ(announced, (std::vector<int32_t>{1}));
    using R = std::pair<SceneName, int32_t>;
    // Three arrivals for four requests: index 1, index 1 rebuilt, and index 0, as serial numbers
    // 2, 2 and 1.
    ASSERT_EQ(reached.size(), 3u);
    EXPECT_EQ(reached[0].second, 2);
    EXPECT_EQ(reached[1], R(reached[0].first, 2)) << "the same serial number again";
    EXPECT_EQ(reached[2].second, 1);
}

TEST_F(CaveManagerTest, TheDeepestLevelIsReadFromTheStoredRecordOnly) {
    EXPECT_EQ(dungeon->GetDeepestDungeonLevel(SceneName::Scene4_Dungeon), -1);
    // The lookup takes a SceneName, so the test cave's scene document is registered again under a
    // name that has one.
    engine::Content::RegisterScene("Scene4_Dungeon", engine::Content::SceneDocument("Cave")->dump());
    ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Scene4_Dungeon")));
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Scene4_Dungeon"));
    EventHandler::CallAfterSceneLoadEvent("Scene4_Dungeon");
    dungeon->ISaveableRestoreScene("Scene4_Dungeon");
    dungeon->ChangeDungeonLevel(1);
    EXPECT_EQ(dungeon->GetDeepestDungeonLevel(SceneName::Scene4_Dungeon), -1) << "nothing stored yet";
    dungeon->ISaveableStoreScene("Scene4_Dungeon");
    // The answer is a serial number, 2 for index 1, and -1 stands for a scene without a stored
    // record.
    EXPECT_EQ(dungeon->GetDeepestDungeonLevel(SceneName::Scene4_Dungeon), 2);
    EXPECT_EQ(dungeon->GetDeepestDungeonLevel(SceneName::Scene1_Farm), -1);
}

TEST_F(CaveManagerTest, DamagedRecordsAreLoggedAndTheLevelIsMadeAnew) {
    EnterCave();
    dungeon->SetKeyForBossInDungeon(EnemyType::BossWasp);
    LeaveCave();
    SceneSave& stored = *dungeon->GetGameObjectSave()->sceneData.Find("Cave");
    // This is the key of level index 0 on 7 Summer 2024, with the index as its last digit; the
    // error message names the same level by its serial number 1.
    stored.Strings().Set("CavedaySeasonYearDungeonLevel7Summer20240", "{not json");
    stored.Strings().Set("Cave", "[1, 2");
    engine::LogCapture log;
    EnterCave();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the record of cave level 1 does not read"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the cave's common record does not read"));
    EXPECT_FALSE(dungeon->RestoringDungeon());
    EXPECT_EQ(Slimes(), 4);
    // A common record that cannot be read does not replace the one the manager already holds, so
    // the boss entry survives.
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossWasp)) << "the record in play is kept";
}

TEST_F(CaveManagerTest, BossDecisionsAreRaisedEveryTimeAndEntriesWrittenOnce) {
    decisions.clear();
    EventHandler::OnBossMadeDecision.Subscribe(&Decided);
    dungeon->SetKeyForBossInDungeon(EnemyType::BossSlime);
    dungeon->SetKeyForBossInDungeon(EnemyType::BossSlime);
    dungeon->AddBossPeaceful(EnemyType::BossGhost);
    dungeon->AddBossPeaceful(EnemyType::BossWasp);
    dungeon->AddBossPeaceful(EnemyType::BossWasp);
    dungeon->BossAttackDecision(EnemyType::BossBug);
    EventHandler::OnBossMadeDecision.Unsubscribe(&Decided);
    // The leading "0" is the deepest level. Marking a boss defeated adds an entry but raises no
    // decision, while the attack decision is raised and leaves no entry.
    EXPECT_EQ(*dungeon->CommonRecord().commonDungeonKeys,
              (std::vector<std::string>{"0", "BossSlime", "BossGhost_BossPeaceful", "BossWasp_BossPeaceful"}));
    EXPECT_EQ(decisions, (std::vector<std::string>{"BossGhost:BossPeaceful", "BossWasp:BossPeaceful",
                                                   "BossWasp:BossPeaceful", "BossBug:BossAttack"}));
    EXPECT_FALSE(dungeon->HasKeyForBossInDungeon(EnemyType::BossGhost)) << "a peaceful entry is no defeat";
}
