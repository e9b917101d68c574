/*
 * Follows an arena room from the listing of its enemies through the shutting of its doors to their
 * opening. Enemies placed in the room are listed and frozen on the first tick; the player's entry
 * then either shuts the doors and wakes them or leaves the room untriggered. Kills shorten the
 * list, and the kill that leaves it empty runs Unblock, which can also be called directly. A quest
 * and the zero-enemies flag change what an entry does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dungeon/levels/ArenaFixture.h"

namespace {

using arenatest::ArenaTest;
using BrindleMark::Dungeon::DungeonArena;

// Absent makes the arena without a quest, while NotHeld gives it one that the player's book does
// not contain.
enum class QuestState { Absent, NotHeld, Held, Finished };

struct EntryCase {
    const char* name;
    bool enemyInside;
    QuestState quest;
    bool blockWithZeroEnemies;
    bool shuts;
};

class ArenaEntryTest : public ArenaTest, public testing::WithParamInterface<EntryCase> {};

}  // namespace

// Enemies shut the doors unless the arena's quest is finished, a held quest shuts them even in an
// empty room, and the zero-enemies flag shuts them for an empty room even after the quest is
// finished.
TEST_P(ArenaEntryTest, TheDoorsShutOnEntryOnlyWhileTheRoomMustHoldThePlayer) {
    const EntryCase& c = GetParam();
    Enemy* slime = c.enemyInside ? Place(kInside) : nullptr;
    DungeonArena* arena = MakeArena(c.quest != QuestState::Absent, c.blockWithZeroEnemies);
    ASSERT_NE(arena, nullptr);
    // A finished quest passes through the book as well: it is added first and finished after.
    if (c.quest == QuestState::Held || c.quest == QuestState::Finished) book->AddQuestToPlayer(quest.get());
    if (c.quest == QuestState::Finished) book->TryFinishQuest(quest.get());
    // This tick lets the arena list and freeze the enemy before the player arrives.
    Tick();
    ASSERT_TRUE(Open(arena));
    if (slime) {
        ASSERT_EQ(arena->enemies.size(), 1u);
        EXPECT_FALSE(slime->IsActive) << "frozen until the room is triggered";
    }
    Enter();
    EXPECT_EQ(Shut(arena), c.shuts);
    EXPECT_EQ(Open(arena), !c.shuts);
    EXPECT_EQ(arena->areEnemiesActive, c.shuts);
    if (slime) {
        EXPECT_EQ(slime->IsActive, c.shuts);
    }
}

// The last function turns the case's name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Rooms, ArenaEntryTest,
                         testing::Values(EntryCase{"EnemiesAlone", true, QuestState::Absent, false, true},
                                         EntryCase{"NothingToHold", false, QuestState::Absent, false, false},
                                         EntryCase{"ZeroEnemiesFlag", false, QuestState::Absent, true, true},
                                         EntryCase{"EnemiesWithAnOpenQuest", true, QuestState::Held, false, true},
                                         EntryCase{"AnOpenQuestAlone", false, QuestState::Held, false, true},
                                         EntryCase{"AQuestNotHeld", false, QuestState::NotHeld, false, false},
                                         EntryCase{"EnemiesOfAFinishedQuest", true, QuestState::Finished, false, false},
                                         EntryCase{"AFinishedQuestWithTheFlag", false, QuestState::Finished, true,
                                                   true}),
                         [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(ArenaTest, AnUntriggeredRoomTriesAgainOnTheNextEntryAndATriggeredOneNeverAgain) {
    DungeonArena* arena = MakeArena(true);
    // The quest is not in the book yet and there are no enemies, so this entry leaves the room
    // untriggered and the later one can still shut it.
    Enter();
    EXPECT_TRUE(Open(arena));
    Leave();
    book->AddQuestToPlayer(quest.get());
    Enter();
    EXPECT_TRUE(Shut(arena));
    arena->Unblock();
    Leave();
    Enter();
    EXPECT_TRUE(Open(arena)) << "a triggered room is not triggered again";
}

TEST_F(ArenaTest, KillsEmptyTheListAndTheLastOneOpensTheDoors) {
    Enemy* first = Place(kInside, "First");
    Enemy* second = Place({-2, 1, 0}, "Second");
    DungeonArena* arena = MakeArena();
    Tick();
    ASSERT_EQ(arena->enemies.size(), 2u);
    Enter();
    ASSERT_TRUE(Shut(arena));
    Kill(first);
    EXPECT_EQ(arena->enemies.size(), 1u);
    EXPECT_TRUE(Shut(arena));
    Kill(second);
    EXPECT_TRUE(arena->enemies.empty());
    EXPECT_TRUE(Open(arena));
}

TEST_F(ArenaTest, EffectsShowForHiddenBlockersWhenShuttingForAllWhenOpeningTurnedWithTheDoorAndGoAfterThreeSeconds) {
    Place(kInside);
    DungeonArena* arena = MakeArena();
    Tick();
    // Showing the west blocker beforehand leaves the north one as the only blocker that shutting
    // has to reveal, hence a single effect.
    arena->gameObject().FindChild("DoorWest")->SetActive(true);
    Enter();
    ASSERT_TRUE(Shut(arena));
    auto effects = Effects(arena);
    ASSERT_EQ(effects.size(), 1u) << "the west door was already shown";
    EXPECT_NEAR(effects[0]->transform().position().y, 5, 1e-4);
    EXPECT_NEAR(effects[0]->transform().rotation().ZDegrees(), 90, 1e-3) << "the north door is turned a quarter";

    arena->Unblock();
    effects = Effects(arena);
    // One effect remains from shutting and opening adds one for each of the two doors. The new
    // ones follow the old in the list, so index 1 is the west door's.
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_NEAR(effects[1]->transform().position().x, -5, 1e-4);
    EXPECT_NEAR(effects[1]->transform().rotation().ZDegrees(), 0, 1e-3);

    // The three seconds end between 145 and 155 ticks; checking on both sides catches effects that
    // go too early as well as too late.
    Tick(145);
    EXPECT_EQ(Effects(arena).size(), 3u);
    Tick(10);
    EXPECT_TRUE(Effects(arena).empty());
}

TEST_F(ArenaTest, AnEmptyRoomOpensOnEveryKillInTheLevelAndShutsOnlyForItsFlag) {
    Enemy* elsewhere = Place(kOutside, "Elsewhere");
    Enemy* another = Place(kOutside + engine::Vector3{0, 3, 0}, "Another");
    DungeonArena* arena = MakeArena(false, true);
    Tick();
    ASSERT_TRUE(arena->enemies.empty());
    Enter();
    ASSERT_TRUE(Shut(arena));
    // This enemy was never in the room's list, yet the list is empty when it dies, and that alone
    // opens the doors.
    Kill(elsewhere);
    EXPECT_TRUE(Open(arena));
    const size_t effects = Effects(arena).size();
    Kill(another);
    EXPECT_EQ(Effects(arena).size(), effects + 2) << "Unblock runs again, effects and all";
}

TEST_F(ArenaTest, TheBossDecisionShutsTheDoorsAndWakesTheRoomWithoutAnEntry) {
    Enemy* slime = Place(kInside);
    DungeonArena* arena = MakeArena();
    Tick();
    arena->BossAttackDecision();
    EXPECT_TRUE(Shut(arena));
    EXPECT_TRUE(arena->areEnemiesActive);
    EXPECT_TRUE(slime->IsActive);
    // Freezes the listed enemies again without needing another entry or a kill.
    arena->IsActiveEnemiesInsideRoom(false);
    EXPECT_FALSE(slime->IsActive);
}

TEST_F(ArenaTest, AnEnemyEnteringTheSensorAfterTheRoomWokeIsActiveAndListedOnce) {
    DungeonArena* arena = MakeArena(false, true);
    Enter();
    ASSERT_TRUE(arena->areEnemiesActive);
    Enemy* late = Place(kOutside);
    // Set to inactive by hand, so that being active later can only come from walking into the
    // woken room.
    late->IsActive = false;
    late->transform().SetPosition(kInside);
    Tick(3);
    ASSERT_EQ(arena->enemies.size(), 1u);
    EXPECT_TRUE(late->IsActive);
    late->transform().SetPosition(kOutside);
    Tick(3);
    late->transform().SetPosition(kInside);
    Tick(3);
    EXPECT_EQ(arena->enemies.size(), 1u) << "enemies stay listed when they leave, and are listed once";
}

TEST_F(ArenaTest, ARoomWhoseEnemiesDiedBeforeThePlayerCameStaysOpenOnEntry) {
    Enemy* slime = Place(kInside);
    DungeonArena* arena = MakeArena();
    Tick();
    ASSERT_EQ(arena->enemies.size(), 1u);
    // Wakes the slime without an entry and without shutting the doors, so the room is still
    // untriggered when the slime dies.
    arena->IsActiveEnemiesInsideRoom(true);
    Kill(slime);
    EXPECT_TRUE(arena->enemies.empty());
    EXPECT_EQ(Effects(arena).size(), 2u) << "the kill opened the doors that were never shut, effects and all";
    Enter();
    EXPECT_TRUE(Open(arena));
    EXPECT_FALSE(arena->areEnemiesActive);
}
