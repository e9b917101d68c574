/*
 * Ties an arena to a quest and a boss and checks what opens the doors, shuts them and shows the
 * way out. Changes to the quest and boss decisions take effect at once, with no tick between the
 * call and the check, while the state at the start is read when the binding first ticks.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "dungeon/levels/DungeonArenaUnblockWhenQuestFinished.h"
#include "dungeon/levels/DungeonManager.h"
#include "tests/dungeon/levels/ArenaFixture.h"

namespace {

using BrindleMark::Dungeon::DungeonArenaUnblockWhenQuestFinished;

// The arena bound to the quest and the slime boss, with a way out beside it.
class DungeonArenaUnblockWhenQuestFinishedTest : public arenatest::ArenaTest {
protected:
    // The binding's fields are filled before any tick, because its start already looks at the
    // quest, the arena and the way out.
    void SetUp() override {
        ArenaTest::SetUp();
        arena = MakeArena(true);
        wayOut = engine::GameObject::Create("WayOut");
        bound = arena->gameObject().AddComponent<DungeonArenaUnblockWhenQuestFinished>();
        bound->dungeonArena = arena;
        bound->teleportGameobject = wayOut;
        bound->questToCheck = quest;
        bound->enemyType = EnemyType::BossSlime;
    }
    // The binding starts with the quest as it stands.
    void Start() { Tick(); }

    arenatest::DungeonArena* arena = nullptr;
    engine::GameObject* wayOut = nullptr;
    DungeonArenaUnblockWhenQuestFinished* bound = nullptr;
};

}  // namespace

TEST_F(DungeonArenaUnblockWhenQuestFinishedTest, TheWayOutShowsWhileTheQuestIsOpenAndTheFinishOpensTheDoors) {
    Start();
    EXPECT_FALSE(wayOut->activeSelf()) << "hidden while the quest is not held";
    book->AddQuestToPlayer(quest.get());
    EXPECT_TRUE(wayOut->activeSelf());
    Enter();
    ASSERT_TRUE(Shut(arena));
    book->TryFinishQuest(quest.get());
    EXPECT_TRUE(Open(arena));
    EXPECT_FALSE(wayOut->activeSelf());
}

TEST_F(DungeonArenaUnblockWhenQuestFinishedTest, AQuestFinishedBeforeTheRoomWasMadeKeepsItOpen) {
    book->AddQuestToPlayer(quest.get());
    // The quest is over before the binding starts, so the right state has to come from its check
    // at the start and not from hearing of the finish.
    book->TryFinishQuest(quest.get());
    Start();
    EXPECT_FALSE(wayOut->activeSelf());
    EXPECT_TRUE(Open(arena));
    Enter();
    EXPECT_TRUE(Open(arena));
}

TEST_F(DungeonArenaUnblockWhenQuestFinishedTest, OnlyTheAttackOnItsBossShutsTheRoom) {
    Start();
    book->AddQuestToPlayer(quest.get());
    // First the right boss with the wrong decision, then the right decision by another boss; both
    // must match before the room shuts.
    EventHandler::CallBossMadeDecision(EnemyType::BossSlime, "BossPeaceful");
    EventHandler::CallBossMadeDecision(EnemyType::BossWasp, "BossAttack");
    EXPECT_TRUE(Open(arena));
    EXPECT_TRUE(wayOut->activeSelf());
    EXPECT_FALSE(arena->areEnemiesActive);
    EventHandler::CallBossMadeDecision(EnemyType::BossSlime, "BossAttack");
    EXPECT_TRUE(Shut(arena));
    EXPECT_FALSE(wayOut->activeSelf());
    EXPECT_TRUE(arena->areEnemiesActive);
}

TEST_F(DungeonArenaUnblockWhenQuestFinishedTest, AQuestTheBookDoesNotHoldLeavesTheWayOutAsItWas) {
    Start();
    // The start has hidden the way out, so showing it by hand makes a change by CheckQuest
    // visible.
    wayOut->SetActive(true);
    bound->CheckQuest();
    EXPECT_TRUE(wayOut->activeSelf());
}
