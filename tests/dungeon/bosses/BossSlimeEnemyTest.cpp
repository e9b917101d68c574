/*
 * Checks the slime boss from its rise out of the ground, through the decision and the fight, to
 * its sinking at death. The boss stands at (20, 20); a player who comes near makes the body rise,
 * after which the dialogue is offered. The attack decision swaps the dialogue for the interface
 * and lets the state machine attack. Damage depends on that decision and on whether the tentacles
 * have left the boss tired. Tests about the fight itself use the fixture's Decide, while those
 * about the decision raise the event themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "dungeon/bosses/BossSlimeAttackState.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/dungeon/bosses/SlimeBossFixture.h"

namespace {

using BrindleMark::NPC::Enemies::BossSlimeAttackState;
using BrindleMark::NPC::Enemies::StateType;
using slimebosstest::SlimeBossTest;

class BossSlimeEnemyTest : public SlimeBossTest {
protected:
    // The health a hit of 4 takes off.
    int32_t Taken() {
        // The health difference is compared with the returned value, so a hit that reports one
        // number and takes another fails here.
        const int32_t before = boss->CurrentHealth();
        const int32_t returned = boss->GetHit(4, nullptr);
        EXPECT_EQ(before - boss->CurrentHealth(), returned);
        return returned;
    }
    // Reads the strike trigger and clears it, so each strike is seen once. Calling it and ignoring
    // the result throws away an earlier strike.
    bool Struck() {
        engine::Animator* animator = boss->GetStateMachine()->Animator();
        const bool set = animator->IsTriggerSet("Attack");
        animator->ResetTrigger("Attack");
        return set;
    }
};

TEST_F(BossSlimeEnemyTest, HitsTakeNothingUntilTheFightThenOneAndTheFullDamageOnlyWhileTired) {
    // The same hit of 4 takes 0 before a decision or after peace, 1 in the fight and 4 once the
    // boss is tired.
    const struct {
        const char* decision;
        bool tired;
        int32_t taken;
    } cases[] = {{nullptr, false, 0}, {"BossPeaceful", false, 0}, {"BossAttack", false, 1}, {"BossAttack", true, 4}};
    for (const auto& c : cases) {
        Tentacles t;
        // 0.1 is over within the ten steps below, so the boss tires; 1000 keeps it from tiring
        // during the test.
        t.active = c.tired ? 0.1f : 1000;
        MakeBoss(t);
        if (c.decision) Decide(c.decision);
        Tick(10);
        EXPECT_EQ(tentacles->BossTired(), c.tired);
        EXPECT_EQ(Taken(), c.taken) << (c.decision ? c.decision : "undecided") << (c.tired ? ", tired" : "");
        engine::Destroy(bossObject);
        Tick();
    }
}

TEST_F(BossSlimeEnemyTest, AHitOfNothingStillTellsTheHealthListeners) {
    MakeBoss();
    int told = 0;
    struct Listener {
        int* count;
        void On() { ++*count; }
    } listener{&told};
    // The listener is a local object, so it has to be unsubscribed before the test returns or the
    // event would keep a dangling pointer.
    boss->HealthChanged.Subscribe(&listener, &Listener::On);
    EXPECT_EQ(boss->GetHit(5, nullptr), 0);
    EXPECT_EQ(told, 1);
    boss->HealthChanged.Unsubscribe(&listener, &Listener::On);
}

TEST_F(BossSlimeEnemyTest, ItRisesWithThePlayerSixUnitsAwayButNotFurther) {
    // The limit itself counts as near: 26 - 20 is exactly 6 and wakes the boss, 6.01 does not.
    for (const auto& [distance, rises] : std::vector<std::pair<float, bool>>{{6.01f, false}, {6.0f, true}}) {
        MakeBoss();
        PlayerAt({20 + distance, 20, 0});
        Tick(5);
        EXPECT_EQ(Child("Body").activeSelf(), rises) << distance;
        Tick(120);
        EXPECT_EQ(Child("Talk").activeSelf(), rises) << "the dialogue is offered once it has risen";
        engine::Destroy(bossObject);
        Tick();
    }
}

TEST_F(BossSlimeEnemyTest, TheRiseBringsTheBodyUpFromSixBelowOverTheWaitTimeAndHappensOnce) {
    MakeBoss();
    PlayerAt({20, 17, 0});
    Tick(3);
    engine::GameObject& body = Child("Body");
    // The body rests at 0.5 and starts six lower, at -5.5. After three steps it must still be
    // under -5, that is, less than half a unit up.
    EXPECT_LT(body.transform().localPosition().y, 0.5f - 5.5f);
    // It is drawn on a ground layer while it rises and moves to the layer of the other instances
    // once it is up.
    EXPECT_EQ(body.GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "Ground 2");
    Tick(120);
    EXPECT_FLOAT_EQ(body.transform().localPosition().y, 0.5f);
    EXPECT_EQ(body.GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "Instances");
    // Leaving and coming back crosses the trigger distance again, which must not replay the rise.
    PlayerAt({0, 0, 0});
    Tick(5);
    PlayerAt({20, 17, 0});
    Tick(5);
    EXPECT_FLOAT_EQ(body.transform().localPosition().y, 0.5f) << "no second rise while it waits";
}

TEST_F(BossSlimeEnemyTest, TheAttackDecisionShowsTheInterfaceHidesTheDialogueAndARivalKindsIsIgnored) {
    MakeBoss();
    PlayerAt({20, 17, 0});
    // Long enough for the rise to finish, so the dialogue is on offer before the decisions arrive.
    Tick(150);
    // The decisions that must change nothing come first; after the attack decision their lack of
    // effect could no longer be seen.
    EventHandler::CallBossMadeDecision(EnemyType::BossWasp, "BossAttack");
    EXPECT_FALSE(appearance->BossMadeDecision());
    EXPECT_FALSE(boss->SlimeMachine()->closeRangeAttackActive);
    EventHandler::CallBossMadeDecision(EnemyType::BossSlime, "BossPeaceful");
    EXPECT_TRUE(Child("Talk").activeSelf()) << "peace leaves the dialogue offered";
    EXPECT_FALSE(Child("UI").activeSelf());
    EventHandler::CallBossMadeDecision(EnemyType::BossSlime, "BossAttack");
    EXPECT_FALSE(Child("Talk").activeSelf());
    EXPECT_TRUE(Child("UI").activeSelf());
    EXPECT_TRUE(boss->SlimeMachine()->closeRangeAttackActive);
}

TEST_F(BossSlimeEnemyTest, IdleWaitsForTheFightBeforeItAttacksAPlayerWithinReach) {
    MakeBoss();
    // 1.5 units away is within reach, so only the undecided fight can be what holds it in Idle.
    PlayerAt({20, 18.5f, 0});
    Tick(150);
    EXPECT_EQ(boss->GetStateMachine()->CurrentStateType(), StateType::Idle);
    EventHandler::CallBossMadeDecision(EnemyType::BossSlime, "BossAttack");
    Tick(2);
    EXPECT_EQ(boss->GetStateMachine()->CurrentStateType(), StateType::Attack);
}

TEST_F(BossSlimeEnemyTest, ItsStrikeAlwaysFacesDownAndHurtsOncePerStrike) {
    // Around the boss at (20, 20): up and left, left, right, and down and right. A strike that
    // turned to the player would give other directions than -1.
    const engine::Vector3 places[] = {{19, 20.8f, 0}, {18.5f, 20, 0}, {21.5f, 20, 0}, {21, 19.2f, 0}};
    MakeBoss();
    Decide("BossAttack");
    for (const engine::Vector3& at : places) {
        PlayerAt(at);
        Tick(60);
        // Drops a strike that may have been triggered before the boss settled on this place, so
        // the loop waits for a new one.
        Struck();
        bool struck = false;
        for (int i = 0; i < 60 && !struck; ++i) {
            Tick();
            struck = Struck();
        }
        ASSERT_TRUE(struck) << at.x << ", " << at.y;
        EXPECT_EQ(boss->GetStateMachine()->Animator()->GetInteger("direction"), -1) << at.x << ", " << at.y;
    }
    const int32_t before = Health();
    // Follows directly on the strike found in the last round, so the boss is in the middle of one
    // when the sensor reports twice.
    boss->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    boss->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    EXPECT_EQ(before - Health(), 2) << "the boss's damage, once";
}

TEST_F(BossSlimeEnemyTest, WithoutCheckPointsItNeverStrikesAndIdlesAtItsFirstStep) {
    // With an empty list there is no point to measure from, and the distance comes out as a huge
    // number. A player half a unit from the body is then still out of reach.
    MakeBoss({}, "[]");
    Decide("BossAttack");
    PlayerAt({20, 19.5f, 0});
    auto& machine = *boss->GetStateMachine();
    std::vector<StateType> seen;
    for (int i = 0; i < 100; ++i) {
        Tick();
        seen.push_back(machine.CurrentStateType());
        EXPECT_FALSE(Struck());
    }
    // Forces the state it would not enter by itself. One fixed step is enough to fall back to
    // Idle, as the distance is beyond the limit.
    machine.ChangeStateTo(StateType::Attack);
    EXPECT_GT(dynamic_cast<BossSlimeAttackState*>(machine.CurrentState())->GetDistanceFromPlayer(), 1e30f);
    machine.FixedUpdate(kStep);
    EXPECT_EQ(machine.CurrentStateType(), StateType::Idle);
}

TEST_F(BossSlimeEnemyTest, ItLeavesTheAttackWhenThePlayerGoesBeyondTheHysteresis) {
    MakeBoss();
    Decide("BossAttack");
    PlayerAt({20, 18, 0});
    Tick(3);
    ASSERT_EQ(boss->GetStateMachine()->CurrentStateType(), StateType::Attack);
    PlayerAt({19, 15.1f, 0});  // 4.9 below the left check point, 5.1 from the body
    Tick(3);
    EXPECT_EQ(boss->GetStateMachine()->CurrentStateType(), StateType::Attack);
    // Now 5.1 below the left check point instead of 4.9. The attack is held up to a limit between
    // the two, measured from the check point and not from the body.
    PlayerAt({19, 14.9f, 0});
    Tick(3);
    EXPECT_EQ(boss->GetStateMachine()->CurrentStateType(), StateType::Idle);
}

TEST_F(BossSlimeEnemyTest, DeathSinksTheBodyHidesTheInterfaceAndWritesTheDefeatOnce) {
    MakeBoss();
    Decide("BossAttack");
    int gone = 0;
    struct Listener {
        int* count;
        void On() { ++*count; }
    } listener{&gone};
    appearance->Disappeared.Subscribe(&listener, &Listener::On);
    // Goes through the state machine because the boss's own GetHit cuts damage down while it is
    // not tired.
    boss->GetStateMachine()->GetHit(100, nullptr);
    Tick(3);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(Child("UI").activeSelf());
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossSlime));
    engine::GameObject& body = Child("Body");
    EXPECT_TRUE(body.GetComponent<engine::SpriteRenderer>()->enabled()) << "seen sinking";
    // The sinking has ended by now. The renderer is switched off, which is why the body can return
    // to its resting height without being seen.
    Tick(110);
    EXPECT_FALSE(body.GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FLOAT_EQ(body.transform().localPosition().y, 0.5f) << "put back where it lay, hidden";
    dungeon->SetKeyForBossInDungeon(EnemyType::BossSlime);  // a second report, as another watcher would make
    Tick(10);
    // Comparing the whole list also catches a duplicate entry, which asking for the key would not.
    EXPECT_EQ(*dungeon->CommonRecord().commonDungeonKeys, (std::vector<std::string>{"0", "BossSlime"}));
    EXPECT_EQ(gone, 1) << "it sinks once";
    appearance->Disappeared.Unsubscribe(&listener, &Listener::On);
}

}  // namespace
