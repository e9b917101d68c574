/*
 * Checks when a boss's defeat is entered in the dungeon's common record by the component attached
 * to it. The tests differ in whether a step runs before the killing hit, since the component
 * begins watching in a step and not on creation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dungeon/bosses/BossOnDeathSaveDungeonKey.h"
#include "tests/dungeon/bosses/BossFixture.h"

namespace {

class BossOnDeathSaveDungeonKeyTest : public bosstest::BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        RegisterBoss("Bug", R"({"type": "BossOnDeathSaveDungeonKey", "enemyType": "BossBug"})");
    }
    // Counts duplicates, which HasKeyForBossInDungeon cannot reveal; a record that has no key list
    // yet counts as 0.
    long Entries(const std::string& entry) {
        const auto& keys = dungeon->CommonRecord().commonDungeonKeys;
        return keys ? std::count(keys->begin(), keys->end(), entry) : 0;
    }
};

}  // namespace

TEST_F(BossOnDeathSaveDungeonKeyTest, TheKillingHitWritesTheDefeatAtOnceAndASecondReportChangesNothing) {
    Enemy* bug = MakeBoss("Bug");
    // Starts the watch. Without this step the defeat would not be written inside the hit.
    Tick();
    Hit(bug, 9);
    EXPECT_FALSE(dungeon->HasKeyForBossInDungeon(EnemyType::BossBug));
    Hit(bug, 1);
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossBug)) << "inside the hit, before the death step";
    dungeon->SetKeyForBossInDungeon(EnemyType::BossBug);
    // The boss is already dead, so neither this hit nor the direct report above may add a second
    // entry.
    Hit(bug, 1);
    EXPECT_EQ(Entries("BossBug"), 1);
}

TEST_F(BossOnDeathSaveDungeonKeyTest, ABossDeadBeforeTheWatchBeganIsRecordedWhenItDoes) {
    Enemy* bug = MakeBoss("Bug");
    Hit(bug, 10);
    EXPECT_FALSE(dungeon->HasKeyForBossInDungeon(EnemyType::BossBug));
    Tick();
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossBug));
}

TEST_F(BossOnDeathSaveDungeonKeyTest, AnObjectWithoutAnEnemyRecordsNothing) {
    engine::Content::RegisterTemplate(
        "NoBoss",
        R"({"name": "NoBoss", "components": [{"type": "BossOnDeathSaveDungeonKey", "enemyType": "BossBug"}]})");
    ASSERT_NE(engine::Instantiate("NoBoss"), nullptr);
    Tick(3);
    EXPECT_FALSE(dungeon->HasKeyForBossInDungeon(EnemyType::BossBug));
}
