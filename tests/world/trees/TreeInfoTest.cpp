/*
 * Checks how a tree kind read from JSON maps an age to a stage and a season to a sprite set, and
 * which keys turn it into a fruit kind. KindWithLengths writes minimal kinds in which only the
 * stage lengths differ; the other kinds are spelled out in the tests. Bad input is judged by the
 * captured log together with null, -1 or empty answers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Log.h"
#include "world/trees/TreeFruitInfo.h"
#include "world/trees/TreeInfo.h"

namespace {

std::shared_ptr<TreeInfo> KindWithLengths(std::initializer_list<int> lengths) {
    std::string stages;
    // The separator goes before every stage but the first, which keeps the array valid JSON.
    for (int length : lengths)
        stages += std::string(stages.empty() ? "" : ", ") + R"({"daysLength": )" + std::to_string(length) +
                  R"(, "prefab": "P"})";
    return TreeInfo::FromJson(R"({"treeStages": [)" + stages + "]}", "test kind");
}

TEST(TreeInfoTest, StageOfAnAgeFollowsTheRunningSumOfLengths) {
    const auto kind = KindWithLengths({3, 5, 0});
    ASSERT_TRUE(kind);
    struct Case {
        int daysOld;
        int stage;
    };
    // The first stage covers 0..3, the second exactly its 5 days, the last everything after.
    for (const Case c : {Case{0, 0}, {3, 0}, {4, 1}, {8, 1}, {9, 2}, {400, 2}, {-2, 0}}) {
        // The sums are 3 and 8, so age 8 still belongs to stage 1 and 9 passes it. The last
        // stage's length of 0 sets no limit, and an age below zero counts as stage 0.
        EXPECT_EQ(kind->GetTreeStageIndex(c.daysOld), c.stage) << "age " << c.daysOld;
        EXPECT_EQ(kind->GetPrefabAndTreeSeasonSprites(c.daysOld, Season::Summer).first, kind->GetTreeStage(c.stage));
    }
    EXPECT_TRUE(kind->IsLastStage(kind->GetTreeStage(2)));
    EXPECT_FALSE(kind->IsLastStage(kind->GetTreeStage(1)));
    EXPECT_EQ(kind->GetTreeStage(3), nullptr);
    EXPECT_EQ(kind->GetTreeStage(-1), nullptr);
}

TEST(TreeInfoTest, SeasonsPickTheirSpriteSetAndEveryOtherValueSpring) {
    const auto kind = KindWithLengths({1});
    const TreeInfo::TreeStage* stage = kind->GetTreeStage(0);
    struct Case {
        Season season;
        const TreeInfo::TreeSeason* expected;
    };
    // Compared by address, because the sprite sets are all equally empty here and their values
    // could not tell one season from another.
    for (const Case c : {Case{Season::Spring, &stage->spring},
                         {Season::Summer, &stage->summer},
                         {Season::Autumn, &stage->autumn},
                         {Season::Winter, &stage->winter},
                         {Season::None, &stage->spring},
                         {Season::Count, &stage->spring}})
        EXPECT_EQ(kind->GetTreeSeasonFor(0, c.season), c.expected) << static_cast<int>(c.season);
    // The first argument is a stage index, and 1 lies past the only stage.
    EXPECT_EQ(kind->GetTreeSeasonFor(1, Season::Summer), nullptr);
}

TEST(TreeInfoTest, BrokenAndEmptyKindsAreLoggedAndAnswerNothing) {
    engine::LogCapture cap;
    EXPECT_EQ(TreeInfo::FromJson("[1, 2]", "broken kind"), nullptr);
    EXPECT_TRUE(cap.Contains("broken kind"));

    // Unlike the broken text, an empty stage list still yields a kind, so code using a kind has to
    // be ready for -1 and null.
    const auto empty = TreeInfo::FromJson(R"({"treeStages": []})", "empty kind");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(cap.Contains("empty kind: the tree kind has no stages"));
    EXPECT_EQ(empty->GetTreeStageIndex(5), -1);
    EXPECT_EQ(empty->GetPrefabAndTreeSeasonSprites(5, Season::Spring).first, nullptr);
    EXPECT_TRUE(empty->GetCropsFromTree(5, 3).empty());

    // A negative length is logged but does not reject the kind. Age 1 is already past the first
    // stage and lands in the second.
    const auto negative = KindWithLengths({-4, 2});
    EXPECT_TRUE(cap.Contains("daysLength -4 is negative"));
    EXPECT_EQ(negative->GetTreeStageIndex(1), 1);
}

TEST(TreeInfoTest, FruitKeysMakeAFruitKind) {
    const auto plain = KindWithLengths({1});
    EXPECT_EQ(dynamic_cast<TreeFruitInfo*>(plain.get()), nullptr);

    const auto kind = TreeInfo::FromJson(
        R"({"treeStages": [{"daysLength": 1, "prefab": "P"}], "autumnFruit": true, "maxFuits": 3, "fruitGrowthDays": 2,
            "fruitPrefab": "Fruit", "fruitDefinition": "Apple"})",
        "fruit kind");
    const auto* fruit = dynamic_cast<TreeFruitInfo*>(kind.get());
    ASSERT_TRUE(fruit);
    EXPECT_EQ(fruit->maxFuits, 3);
    EXPECT_EQ(fruit->fruitGrowthDays, 2);
    // Only the autumn key is given, so seasons without a key bear no fruit, and neither do None
    // and Count.
    for (Season season : {Season::Spring, Season::Summer, Season::Winter, Season::None, Season::Count})
        EXPECT_FALSE(fruit->FruitsIn(season));
    EXPECT_TRUE(fruit->FruitsIn(Season::Autumn));
}

}  // namespace
