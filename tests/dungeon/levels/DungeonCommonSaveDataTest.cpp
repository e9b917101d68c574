/*
 * Checks the record that keeps the deepest level and the fate of the bosses in one list of
 * strings. The first entry is read as the level, and entries naming a boss mean it is defeated, or
 * peaceful when the name is followed by _BossPeaceful.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/levels/DungeonCommonSaveData.h"

using BrindleMark::Dungeon::DungeonCommonSaveData;

TEST(DungeonCommonSaveDataTest, TheDeepestLevelReadsAsANumberOrZero) {
    // The whole first entry has to be a number: "4x" gives 0 and not 4. A negative number is
    // passed on as it is.
    struct Case {
        std::vector<std::string> keys;
        int32_t deepest;
    } cases[] = {{{"4", "BossSlime"}, 4}, {{"x4"}, 0}, {{"4x"}, 0}, {{}, 0}, {{"-2"}, -2}};
    for (const Case& c : cases) {
        DungeonCommonSaveData record{c.keys};
        EXPECT_EQ(record.GetCaveDeepestLevel(), c.deepest) << (c.keys.empty() ? "(empty)" : c.keys[0]);
    }
    DungeonCommonSaveData fresh;
    EXPECT_EQ(fresh.GetCaveDeepestLevel(), 0);
    EXPECT_EQ(*fresh.commonDungeonKeys, std::vector<std::string>{"0"}) << "an absent list starts as {\"0\"}";
    DungeonCommonSaveData empty{std::vector<std::string>{}};
    // An empty list has no first entry to overwrite, so the level is added as one.
    empty.SetCaveDeepestLevel(3);
    EXPECT_EQ(*empty.commonDungeonKeys, std::vector<std::string>{"3"});
}

TEST(DungeonCommonSaveDataTest, EntriesAreReadAsKindsByExactNameOrNumber) {
    DungeonCommonSaveData record{std::vector<std::string>{"7", "bossslime", "100002", "BossGhost_BossPeaceful",
                                                          "BossBug_BossPeaceful_x", "BossShadow"}};
    EXPECT_FALSE(record.IsCaveBossDefeated(EnemyType::BossSlime)) << "names are matched with their letter case";
    EXPECT_TRUE(record.IsCaveBossDefeated(EnemyType::BossWasp)) << "a number names its kind";
    EXPECT_TRUE(record.IsCaveBossDefeated(EnemyType::BossShadow));
    EXPECT_FALSE(record.IsCaveBossDefeated(EnemyType::BossGhost));
    EXPECT_TRUE(record.IsCaveBossPeaceful(EnemyType::BossGhost));
    EXPECT_FALSE(record.IsCaveBossPeaceful(EnemyType::BossBug)) << "a third piece spoils the entry";

    record.RemoveBossFromDefeated(EnemyType::BossShadow);
    record.RemoveBossPeaceful(EnemyType::BossGhost);
    record.RemoveBossFromDefeated(EnemyType::BossWasp);  // defeated by number, so no entry of its name goes
    // Removal goes by the exact text of the name, so two entries leave and the others keep their
    // order.
    EXPECT_EQ(*record.commonDungeonKeys,
              (std::vector<std::string>{"7", "bossslime", "100002", "BossBug_BossPeaceful_x"}));
}
