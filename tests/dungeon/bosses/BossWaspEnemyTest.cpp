/*
 * Checks the wasp boss's cycle of resting in Idle, stinging in Attack and laying a clutch of eggs,
 * and how the phases change the damage it takes. A typical test makes the boss, decides the fight,
 * puts the player in reach and steps time until a state comes up. A rest of at least five seconds
 * comes first, so the waits for Attack allow ten. Eggs, kills and the enemy count are then read
 * from the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/bosses/BossWaspAttackState.h"
#include "dungeon/bosses/BossWaspIdleState.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/stats/CharacterStats.h"
#include "tests/dungeon/bosses/BossFightFixture.h"

namespace {

using bossfighttest::BossFightTest;
using bossfighttest::BossWaspEgg;
using bossfighttest::StateType;
using BrindleMark::NPC::Enemies::BossWaspAttackState;

class BossWaspEnemyTest : public BossFightTest {
protected:
    void Decide(const std::string& key) { EventHandler::CallBossMadeDecision(EnemyType::BossWasp, key); }

    // Steps until the boss is in the state, at most the seconds given; false when it never was.
    bool StepUntil(StateType type, float seconds) {
        // The state is looked at before each step, so one already held costs no time, and once
        // more after the loop, so a change in the last step still counts.
        for (int i = 0; i < static_cast<int>(seconds / kStep) && State() != type; ++i) Tick();
        return State() == type;
    }

    // Spawns wasps far from the fight until the manager counts the number given.
    void FillScene(int count) {
        // Only the shortfall is made: with 6 there and 7 wanted, one wasp. A failed spawn leaves
        // this helper through the assertion instead of looping for ever, though the calling test
        // itself runs on.
        while (enemies->EnemyCountOnScene() < count)
            ASSERT_NE(enemies->InstantiateEnemy(EnemyType::Wasp, {-30, -30, 0}), nullptr);
        Tick();
    }

    // Checks on the way that the damage GetHit reports is the health really lost, so the tests can
    // compare one number.
    int32_t Taken(int32_t damage) {
        const int32_t before = boss->CurrentHealth();
        const int32_t returned = boss->GetHit(damage, nullptr);
        EXPECT_EQ(before - boss->CurrentHealth(), returned);
        return returned;
    }
};

TEST_F(BossWaspEnemyTest, ItIsPinnedKinematicAtOnceAndStaticAFrameLater) {
    bossObject = engine::Instantiate("BossWasp", {10, 10, 0});
    auto* body = bossObject->GetComponent<engine::Rigidbody2D>();
    Tick();
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    Tick();
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Static);
}

TEST_F(BossWaspEnemyTest, NeverInAttackSoonerThanFiveSecondsAfterEnteringIdle) {
    MakeBoss();
    Decide("BossAttack");
    PlayerInReach();
    ASSERT_TRUE(StepUntil(StateType::Attack, 10));
    ASSERT_EQ(changes.size(), 1u);
    // One step of slack, because times are only seen at step boundaries. The single recorded
    // change shows that Idle led straight to Attack.
    EXPECT_GE(changes.back().time - madeAt, BrindleMark::NPC::Enemies::BossWaspIdleState::idleTimeWait - kStep);
    // After the clutch it rests again, for at least as long.
    ASSERT_TRUE(StepUntil(StateType::Idle, 25));
    const float rested = engine::Time::time();
    ASSERT_TRUE(StepUntil(StateType::Attack, 10));
    EXPECT_GE(engine::Time::time() - rested, 5.0f - kStep);
}

TEST_F(BossWaspEnemyTest, UndecidedAfterPeaceOrAnotherBossesFightItIdlesForEverAndHitsTakeNothing) {
    const struct {
        EnemyType kind;
        const char* key;
    } cases[] = {
        {EnemyType::BossWasp, ""}, {EnemyType::BossWasp, "BossPeaceful"}, {EnemyType::BossGhost, "BossAttack"}};
    for (const auto& c : cases) {
        changes.clear();
        MakeBoss();
        EventHandler::CallBossMadeDecision(c.kind, c.key);
        PlayerInReach();
        Tick(static_cast<int>(30 / kStep));
        EXPECT_TRUE(changes.empty()) << c.key;
        EXPECT_EQ(State(), StateType::Idle) << c.key;
        EXPECT_FALSE(bossObject->FindChild("UI")->activeSelf()) << c.key;
        EXPECT_EQ(Taken(5), 0) << c.key;
        engine::Destroy(bossObject);
        Tick();
    }
}

TEST_F(BossWaspEnemyTest, HitsTakeOneWhileItStingsAndTheFullDamageWhileItRests) {
    MakeBoss();
    Decide("BossAttack");
    EXPECT_EQ(Taken(4), 4) << "resting in Idle";
    PlayerInReach();
    ASSERT_TRUE(StepUntil(StateType::Attack, 10));
    EXPECT_EQ(Taken(4), 1);
    ASSERT_TRUE(StepUntil(StateType::Idle, 25)) << "after the clutch";
    EXPECT_EQ(Taken(4), 4);
}

TEST_F(BossWaspEnemyTest, ItStingsDownAndHurtsOncePerStingWhileThePlayerIsInReach) {
    MakeBoss();
    Decide("BossAttack");
    PlayerInReach();
    ASSERT_TRUE(StepUntil(StateType::Attack, 10));
    Tick();
    auto* attack = dynamic_cast<BossWaspAttackState*>(boss->GetStateMachine()->CurrentState());
    ASSERT_NE(attack, nullptr);
    EXPECT_NEAR(attack->GetDistanceFromPlayer(), 1.5f, 0.01f);
    EXPECT_TRUE(attack->Listening());
    EXPECT_EQ(boss->GetStateMachine()->Animator()->GetInteger("direction"), -1);
    auto* stats = player->GetComponent<BrindleMark::Stats::CharacterStats>();
    const int32_t before = stats->CurrentHealth();
    // Two signals in one sting: 3 health is lost, not 6, so the second is ignored.
    boss->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    boss->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    EXPECT_EQ(before - stats->CurrentHealth(), 3);
}

TEST_F(BossWaspEnemyTest, AFarPlayerSendsItBackToIdle) {
    MakeBoss();
    Decide("BossAttack");
    PlayerInReach();
    ASSERT_TRUE(StepUntil(StateType::Attack, 10));
    PlayerAt({10, 4.1f, 0});  // 4.9 below the sting point
    Tick(3);
    EXPECT_EQ(State(), StateType::Attack);
    // The sting point is at y = 9, so the player is now 5.1 below it; the limit lies between that
    // and the 4.9 that still held the attack.
    PlayerAt({10, 3.9f, 0});
    Tick(3);
    EXPECT_EQ(State(), StateType::Idle);
}

TEST_F(BossWaspEnemyTest, SixEnemiesOnTheSceneAllowAClutchSevenSendItToIdle) {
    // In rising order, since FillScene can only add wasps and never takes one away.
    for (const int count : {6, 7}) {
        FillScene(count);
        MakeBoss();
        Decide("BossAttack");
        PlayerInReach();
        ASSERT_TRUE(StepUntil(StateType::Attack, 10));
        std::vector<size_t> eggsSeen;
        // One entry a step, so the vector is also the clock, and 20 s ends the loop if the attack
        // never does. The count is taken after the Tick, so eggs laid in the very step that leaves
        // Attack are still seen.
        while (State() == StateType::Attack && eggsSeen.size() < static_cast<size_t>(20 / kStep)) {
            Tick();
            eggsSeen.push_back(Eggs().size());
        }
        ASSERT_EQ(State(), StateType::Idle) << count;
        const bool laid = std::find(eggsSeen.begin(), eggsSeen.end(), 2u) != eggsSeen.end();
        EXPECT_EQ(laid, count == 6) << count << " enemies";
        EXPECT_GT(eggsSeen.size() * kStep, 15.0f) << "more than 15 s of stinging first";
        engine::Destroy(bossObject);
        Tick();
    }
}

TEST_F(BossWaspEnemyTest, EggsHatchAWaspUnlessBrokenFirstAndABrokenEggReportsOneKill) {
    MakeBoss();
    Decide("BossAttack");
    PlayerInReach();
    ASSERT_TRUE(StepUntil(StateType::Attack, 10));
    while (Eggs().empty() && engine::Time::time() < 40) Tick();
    std::vector<BossWaspEgg*> eggs = Eggs();
    ASSERT_EQ(eggs.size(), 2u);
    // Counted before an egg is touched, so the one wasp that hatches later is the whole
    // difference.
    const int32_t before = enemies->EnemyCountOnScene();
    EXPECT_EQ(eggs[0]->GetHit(1, nullptr), 1);
    EXPECT_TRUE(kills.empty()) << "one health left";
    EXPECT_EQ(eggs[0]->GetHit(1, nullptr), 1);
    ASSERT_EQ(kills.size(), 1u) << "broken before hatching";
    EXPECT_EQ(kills[0].enemy, nullptr);
    ASSERT_NE(kills[0].info, nullptr);
    EXPECT_EQ(kills[0].info->type, EnemyType::WaspEgg);
    EXPECT_FALSE(eggs[0]->gameObject().activeInHierarchy()) << "back in the pool at once";
    EXPECT_EQ(eggs[0]->GetHit(5, nullptr), 0);
    EXPECT_EQ(kills.size(), 1u) << "a second hit reports nothing";
    // 3.1 s is past the hatching but short of the egg's own end, which the next test puts between
    // 5.9 s and 6.1 s.
    Tick(static_cast<int>(3.1f / kStep));
    EXPECT_EQ(enemies->EnemyCountOnScene(), before + 1) << "only the whole egg hatched";
    ASSERT_TRUE(eggs[1]->Hatched());
    EXPECT_TRUE(eggs[1]->gameObject().activeInHierarchy()) << "the egg stays until its time is up";
    eggs[1]->GetHit(2, nullptr);
    EXPECT_EQ(kills.size(), 2u) << "broken after hatching still counts";
    EXPECT_EQ(enemies->EnemyCountOnScene(), before + 1);
}

TEST_F(BossWaspEnemyTest, AnUnbrokenEggGoesBackToThePoolAfterItsTime) {
    engine::GameObject* egg = ObjectPoolManager::Instance().Acquire("WaspEgg", {0, 5, 0}, {});
    ASSERT_NE(egg, nullptr);
    Tick(static_cast<int>(5.9f / kStep));
    EXPECT_TRUE(egg->activeInHierarchy());
    Tick(static_cast<int>(0.2f / kStep));
    EXPECT_FALSE(egg->activeInHierarchy());
    EXPECT_EQ(enemies->EnemyCountOnScene(), 1) << "it hatched on the way";
}

TEST_F(BossWaspEnemyTest, WithoutCheckPointsItIsAlwaysTooFar) {
    MakeBoss();
    auto& machine = *boss->WaspMachine();
    machine.pointsFromWhichDistanceToPlayerCheck.clear();
    machine.attackAllowed = true;
    PlayerInReach();
    machine.ChangeStateTo(StateType::Attack);
    // No point gives no distance to compare, so the result is huge, the reach check fails and a
    // single FixedUpdate ends the attack.
    EXPECT_GT(dynamic_cast<BossWaspAttackState*>(machine.CurrentState())->GetDistanceFromPlayer(), 1e30f);
    machine.FixedUpdate(kStep);
    EXPECT_EQ(machine.CurrentStateType(), StateType::Idle);
}

TEST_F(BossWaspEnemyTest, DeathWritesTheDefeatEntry) {
    MakeBoss();
    Decide("BossAttack");
    // Two steps leave the boss resting in Idle, where a hit takes its full damage; in Attack the
    // 25 would shrink to 1 and not kill.
    Tick(2);
    EXPECT_EQ(Taken(25), 25);
    Tick(3);
    EXPECT_EQ(State(), StateType::Death);
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossWasp));
}

}  // namespace
