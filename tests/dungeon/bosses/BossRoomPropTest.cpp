/*
 * Checks that a boss is moved to the object carrying the boss room component, and that without
 * such an object it keeps its place and a warning is logged. The return value tells the two
 * outcomes apart.
 */
#include <gtest/gtest.h>

#include "dungeon/bosses/BossRoomProp.h"
#include "dungeon/levels/RandomPrefabBossCheckDungeonKey.h"
#include "platform/engine/Log.h"
#include "tests/dungeon/bosses/BossFixture.h"

namespace {

class BossRoomPropTest : public bosstest::BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        RegisterBoss("Bug");
    }
};

}  // namespace

TEST_F(BossRoomPropTest, TheBossGoesToTheFirstBossRoomProp) {
    engine::GameObject* prop = engine::GameObject::Create("BossSpot");
    prop->transform().SetPosition({5, 4, 0});
    prop->AddComponent<BrindleMark::Dungeon::RandomPrefabBossCheckDungeonKey>();
    // Starts well away from the prop at (5, 4), so a move that did not happen would show in the
    // position.
    Enemy* bug = MakeBoss("Bug", {-3, 1, 0});
    EXPECT_TRUE(BrindleMark::NPC::Enemies::MoveToBossRoomProp(*bug));
    EXPECT_EQ(bug->transform().position(), (engine::Vector3{5, 4, 0}));
}

TEST_F(BossRoomPropTest, WithoutAPropTheBossStaysWhereItStands) {
    Enemy* bug = MakeBoss("Bug", {-3, 1, 0});
    engine::LogCapture log;
    EXPECT_FALSE(BrindleMark::NPC::Enemies::MoveToBossRoomProp(*bug));
    EXPECT_EQ(bug->transform().position(), (engine::Vector3{-3, 1, 0}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the boss stays where it stands"));
}
