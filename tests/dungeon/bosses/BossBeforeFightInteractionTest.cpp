#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "dungeon/bosses/BossBeforeFightInteraction.h"
#include "tests/dungeon/bosses/BossFixture.h"

namespace {

using bosstest::WaitingBoss;

constexpr const char* kInteraction =
    R"({"type": "BossBeforeFightInteraction", "bossUI": "BossUI", "dialogueGO": "Dialogue"})";
constexpr const char* kParts = R"({"name": "BossUI"}, {"name": "Dialogue", "active": false})";

class BossBeforeFightInteractionTest : public bosstest::BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        RegisterBoss("Wasp", kInteraction, kParts);
        RegisterBoss("Bug", kInteraction, kParts);
    }
    static bool Shown(const Enemy* boss, const char* part) { return boss->gameObject().FindChild(part)->activeSelf(); }
};

}  // namespace

TEST_F(BossBeforeFightInteractionTest, UntilTheDecisionTheDialogueShowsAndTheBarDoesNot) {
    auto* wasp = MakeBoss<WaitingBoss>("Wasp");
    ASSERT_NE(wasp, nullptr);
    EXPECT_TRUE(Shown(wasp, "Dialogue"));
    EXPECT_FALSE(Shown(wasp, "BossUI"));
    EXPECT_FALSE(wasp->AttackAllowed());
}

TEST_F(BossBeforeFightInteractionTest, OnlyTheAttackOfTheNamedKindStartsThatBoss) {
    auto* wasp = MakeBoss<WaitingBoss>("Wasp");
    Enemy* bug = MakeBoss("Bug", {5, 0, 0});
    EventHandler::CallBossMadeDecision(EnemyType::BossGhost, "BossAttack");
    EventHandler::CallBossMadeDecision(EnemyType::BossWasp, "BossPeaceful");
    EventHandler::CallBossMadeDecision(EnemyType::BossWasp, "BossFlee");
    EXPECT_FALSE(wasp->AttackAllowed());
    EXPECT_TRUE(Shown(wasp, "Dialogue"));
    EXPECT_FALSE(Shown(wasp, "BossUI"));

    dungeon->BossAttackDecision(EnemyType::BossWasp);
    EXPECT_TRUE(wasp->AttackAllowed());
    EXPECT_FALSE(Shown(wasp, "Dialogue"));
    EXPECT_TRUE(Shown(wasp, "BossUI"));
    EXPECT_TRUE(Shown(bug, "Dialogue")) << "the bug heard a decision for another kind";
    EXPECT_FALSE(Shown(bug, "BossUI"));
}

TEST_F(BossBeforeFightInteractionTest, ABossThatDoesNotWaitStillSwapsItsDialogueForItsBar) {
    Enemy* bug = MakeBoss("Bug");
    dungeon->BossAttackDecision(EnemyType::BossBug);
    EXPECT_FALSE(Shown(bug, "Dialogue"));
    EXPECT_TRUE(Shown(bug, "BossUI"));
}

TEST_F(BossBeforeFightInteractionTest, ADisabledInteractionHearsNothingAndEnablingItHidesTheBarAgain) {
    auto* wasp = MakeBoss<WaitingBoss>("Wasp");
    auto* interaction = wasp->GetComponent<BrindleMark::NPC::Enemies::BossBeforeFightInteraction>();
    interaction->SetEnabled(false);
    dungeon->BossAttackDecision(EnemyType::BossWasp);
    EXPECT_FALSE(wasp->AttackAllowed());
    interaction->SetEnabled(true);
    dungeon->BossAttackDecision(EnemyType::BossWasp);
    interaction->SetEnabled(false);
    interaction->SetEnabled(true);
    EXPECT_TRUE(wasp->AttackAllowed()) << "nothing sets the flag back";
    EXPECT_FALSE(Shown(wasp, "BossUI"));
    EXPECT_TRUE(Shown(wasp, "Dialogue"));
}
