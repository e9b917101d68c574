/*
 * Checks when teleports to a fixed level are hidden and when they fire. A teleport's level is a
 * serial number, so level 2 means index 1, and it is that index which is compared with the deepest
 * index reached, not with the level the player stands on.
 */
#include <gtest/gtest.h>

#include <string>

#include "dungeon/levels/ChangeDungeonLevelTo.h"
#include "platform/engine/Content.h"
#include "platform/engine/SceneManager.h"
#include "tests/dungeon/levels/LevelChangeFixture.h"

namespace {

using BrindleMark::Dungeon::ChangeDungeonLevelTo;
using levelchangetest::LevelChangeTest;

// Every room of the cave also holds a teleport to level 2.
class ChangeDungeonLevelToTest : public LevelChangeTest {
protected:
    void SetUp() override {
        LevelChangeTest::SetUp();
        std::string room = kRoom;
        // The last "]}" of the room's JSON closes an array, and the text goes in just before it as
        // one more element. The leading comma relies on that array not being empty.
        room.insert(room.rfind("]}"), R"(, {"name": "ToLevel2", "position": [4, 4, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}, {"type": "ChangeDungeonLevelTo", "level": 2}]})");
        engine::Content::RegisterTemplate("Room", room);
    }

    // Passing true makes the search find inactive objects too, which the hidden teleports are.
    // Those being destroyed are skipped, so the rooms of a replaced level do not blur the count.
    static int Shown() {
        int shown = 0;
        for (const ChangeDungeonLevelTo* teleport : engine::FindObjectsOfType<ChangeDungeonLevelTo>(true))
            if (!teleport->gameObject().IsBeingDestroyed() && teleport->gameObject().activeSelf()) ++shown;
        return shown;
    }
    static int All() {
        int all = 0;
        for (const ChangeDungeonLevelTo* teleport : engine::FindObjectsOfType<ChangeDungeonLevelTo>(true))
            if (!teleport->gameObject().IsBeingDestroyed()) ++all;
        return all;
    }
};

}  // namespace

TEST_F(ChangeDungeonLevelToTest, TeleportsToLevelsDeeperThanEverReachedStayHiddenUntilTheyAreReached) {
    EnterCave();
    // Without any teleport the counts below would agree at zero and prove nothing.
    ASSERT_GT(All(), 0);
    EXPECT_EQ(Shown(), 0) << "level 2 was never reached";
    dungeon->ChangeDungeonLevel(1);
    Tick();
    EXPECT_EQ(Shown(), All());
    dungeon->ChangeDungeonLevel(0);
    Tick();
    EXPECT_EQ(Shown(), All()) << "the rebuilt first level shows them too";
}

TEST_F(ChangeDungeonLevelToTest, ATeleportToLevelFiveHidesUntilTheDeepestIndexIsFour) {
    auto* teleport = Area<ChangeDungeonLevelTo>("ToLevel5", kAway);
    teleport->level = 5;
    EXPECT_EQ(teleport->levelIndex(), 4);
    // Deepest index 4 equals the teleport's own index, which is enough to leave it shown; 3 falls
    // short and hides it.
    dungeon->RestoreLevelTeleports(4);
    EXPECT_TRUE(teleport->gameObject().activeSelf());
    dungeon->RestoreLevelTeleports(3);
    EXPECT_FALSE(teleport->gameObject().activeSelf());
    dungeon->RestoreLevelTeleports(9);
    EXPECT_FALSE(teleport->gameObject().activeSelf()) << "nothing shows a hidden teleport again";
}

TEST_F(ChangeDungeonLevelToTest, ATeleportFiresForAnyBodyEveryTimeItIsTouched) {
    EnterCave();
    // Made after the cave was entered, so the hiding done on entry has not touched it.
    auto* teleport = Area<ChangeDungeonLevelTo>("ToLevel2", {30, 30, 0});
    teleport->level = 2;
    engine::GameObject* walker = Body("Walker", {40, 30, 0});
    Tick();
    walker->transform().SetPosition({30, 30, 0});
    Tick(2);
    EXPECT_EQ(dungeon->DungeonLevel(), 1);
    dungeon->ChangeDungeonLevel(0);
    // The walker has to leave the area first, or the move back would be no new touch.
    walker->transform().SetPosition({40, 30, 0});
    Tick(2);
    walker->transform().SetPosition({30, 30, 0});
    Tick(2);
    EXPECT_EQ(dungeon->DungeonLevel(), 1);
}
