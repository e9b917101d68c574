/*
 * Checks the reward that shifts a villager's relationship value: its texts, the limits of the
 * value, and what happens when no villager is set. The fixture builds a farm scene and points the
 * reward at the identity whose relationships the tests then read.
 */
#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "story/quests/rewards/QuestRewardRelationships.h"
#include "support/TestPaths.h"
#include "tests/villagers/npc/VillagerFixture.h"

using BrindleMark::Quest::QuestRewardRelationships;

namespace {

class QuestRewardRelationshipsTest : public villagertest::VillagerTest {
protected:
    void SetUp() override {
        VillagerTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        Build(SceneName::Scene1_Farm, {1, 1});
        // The reward's name is put together from this value, giving "Relationships Oya".
        identity->charName = "Oya";
        reward.npc = identity;
    }

    QuestRewardRelationships reward;
};

}  // namespace

TEST_F(QuestRewardRelationshipsTest, TheChangeIsKeptWithinTheRangeAndShownWithTheVillagersName) {
    struct Case {
        int before, change, after;
    };
    // 5 - 10 would be -5 and stops at 0, 95 + 10 would be 105 and stops at 100, and 40 + 15 = 55
    // passes unchanged.
    for (const Case& c : {Case{5, -10, 0}, Case{95, 10, 100}, Case{40, 15, 55}}) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.change));
        relationships->SetRelationships(c.before);
        reward.changeRelationshipsValue = c.change;
        // The text shows the change asked for, so it reads -10 even where only 5 can be taken.
        EXPECT_EQ(reward.GetRewardAmountText(), std::to_string(c.change));
        reward.GiveReward();
        EXPECT_EQ(relationships->Relationships(), c.after);
    }
    EXPECT_EQ(reward.GetRewardName(), "Relationships Oya");
}

TEST_F(QuestRewardRelationshipsTest, WithoutAVillagerTheRewardIsNamedNullAndChangesNothing) {
    relationships->SetRelationships(30);
    QuestRewardRelationships nobody;
    nobody.changeRelationshipsValue = 10;
    EXPECT_EQ(nobody.GetRewardName(), "NULL");
    engine::LogCapture log;
    nobody.GiveReward();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "relationship reward"));
    EXPECT_EQ(relationships->Relationships(), 30);
}
