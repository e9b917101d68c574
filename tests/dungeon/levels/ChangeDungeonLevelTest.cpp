/*
 * Moves bodies onto stairs areas and checks the level the manager ends on, the area's entered flag
 * and the list of levels reached. That list is filled by a free function subscribed to
 * OnDungeonLevelReached and holds serial numbers, one above the zero-based index that
 * DungeonLevel() returns: arriving on index 1 records a 2.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventHandler.h"
#include "dungeon/levels/ChangeDungeonLevel.h"
#include "platform/engine/Log.h"
#include "tests/dungeon/levels/LevelChangeFixture.h"

namespace {

using BrindleMark::Dungeon::ChangeDungeonLevel;
using BrindleMark::Dungeon::ChangeLevel;
using levelchangetest::LevelChangeTest;

std::vector<int32_t> reached;
void Reached(SceneName, int32_t level) {
    reached.push_back(level);
}

// Where going down puts the player: stairs there keep the player standing on them.
constexpr engine::Vector3 kArrival{-3, 1, 0};

class ChangeDungeonLevelTest : public LevelChangeTest {
protected:
    void SetUp() override {
        LevelChangeTest::SetUp();
        // The list is shared by the tests of this fixture, so what an earlier test recorded has to
        // go before new arrivals are compared.
        reached.clear();
        EventHandler::OnDungeonLevelReached.Subscribe(&Reached);
    }
    void TearDown() override {
        // The event is static and outlives the fixture, so the subscription is taken back here.
        EventHandler::OnDungeonLevelReached.Unsubscribe(&Reached);
        LevelChangeTest::TearDown();
    }
};

}  // namespace

TEST_F(ChangeDungeonLevelTest, StairsFireOncePerEntryOfThePlayer) {
    EnterCave();
    auto* stairs = Area<ChangeDungeonLevel>("StairsDown", kArrival);
    Tick();
    StepOnto(kArrival);
    EXPECT_EQ(dungeon->DungeonLevel(), 1);
    EXPECT_TRUE(stairs->entered);
    Tick(20);
    EXPECT_EQ(reached, (std::vector<int32_t>{2})) << "standing on them fires nothing more";
    StepOnto(kAway);
    EXPECT_FALSE(stairs->entered);
    // Stepping off has cleared entered, so this counts as a new entry. Index 1 is already the last
    // level, hence a second 2 and not a 3.
    StepOnto(kArrival);
    EXPECT_EQ(reached, (std::vector<int32_t>{2, 2})) << "below the last level the present one is rebuilt";
}

TEST_F(ChangeDungeonLevelTest, StairsUpLeadOneLevelHigherAndAreRefusedOnTheFirstLevel) {
    EnterCave();
    auto* stairs = Area<ChangeDungeonLevel>("StairsUp", {30, 30, 0});
    stairs->goTo = ChangeLevel::GoHigher;
    Tick();
    engine::LogCapture log;
    StepOnto({30, 30, 0});
    EXPECT_EQ(dungeon->DungeonLevel(), 0);
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "there is no level above the first"));
    StepOnto(kAway);
    dungeon->ChangeDungeonLevel(1);
    // The level change has moved the player, so he is put off the stairs again to make the next
    // step a fresh entry.
    hero->transform().SetPosition(kAway);
    Tick();
    StepOnto({30, 30, 0});
    EXPECT_EQ(dungeon->DungeonLevel(), 0);
}

TEST_F(ChangeDungeonLevelTest, OnlyThePlayerTakesTheStairs) {
    EnterCave();
    Area<ChangeDungeonLevel>("StairsDown", {30, 30, 0});
    engine::GameObject* walker = Body("Walker", kAway + engine::Vector3{5, 0, 0});
    walker->SetTag("Player");
    Tick();
    walker->transform().SetPosition({30, 30, 0});
    Tick(2);
    EXPECT_EQ(dungeon->DungeonLevel(), 0) << "a body tagged Player without the Player component";
    EXPECT_TRUE(reached.empty());
}
