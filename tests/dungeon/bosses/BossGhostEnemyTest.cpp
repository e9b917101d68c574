/*
 * Checks the BossGhost from its arrival to its death: clearing away the level's ghosts, finding
 * its place, drawing random actions, resting, and being open to damage at rest alone. Some tests
 * work the machine by hand, with ReadyToAct and direct FixedUpdate calls on the attack state, to
 * sample hundreds of random actions without waiting for cooldowns. Others send the decision with
 * Decide and let Tick run the fight. Either way MakeGhost comes first, as the helpers reach
 * through ghost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/bosses/BossGhostAttackState.h"
#include "dungeon/bosses/BossGhostEnemy.h"
#include "dungeon/bosses/BossGhostStateMachine.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "dungeon/enemies/GhostEnemy.h"
#include "dungeon/levels/RandomPrefabBossCheckDungeonKey.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "player/stats/CharacterStats.h"
#include "tests/dungeon/bosses/BossFightFixture.h"

namespace {

using bossfighttest::BossFightTest;
using bossfighttest::StateType;
using BrindleMark::NPC::Enemies::BossGhostAttackState;
using BrindleMark::NPC::Enemies::BossGhostEnemy;
using BrindleMark::NPC::Enemies::BossGhostStateMachine;
using BrindleMark::NPC::Enemies::GhostEnemy;

class BossGhostEnemyTest : public BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        // A fixed seed makes the counted frequencies repeat from run to run. Set after the base,
        // so draws made during its set-up don't shift the sequence.
        engine::Random::InitState(7);
    }

    void MakeGhost() {
        ghost = dynamic_cast<BossGhostEnemy*>(Make("BossGhost"));
        ASSERT_NE(ghost, nullptr);
        ASSERT_NE(ghost->GhostMachine(), nullptr);
    }
    BossGhostStateMachine& Machine() const { return *ghost->GhostMachine(); }
    // "BossAttack" is the key the tests send to start the fight.
    void Decide(const std::string& key) { EventHandler::CallBossMadeDecision(EnemyType::BossGhost, key); }
    float Alpha() const { return ghost->spriteRenderer->color().a; }

    // Regular ghosts active in the scene: minions and those the level placed.
    static int Ghosts() {
        int count = 0;
        // A destroyed ghost can still be found until it is removed, so those on their way out
        // aren't counted.
        for (GhostEnemy* g : engine::FindObjectsOfType<GhostEnemy>())
            if (!g->gameObject().IsBeingDestroyed()) ++count;
        return count;
    }

    // The ghost in Attack with the player in reach and no cooldown: every step is an action.
    void ReadyToAct() {
        // Opens the gate directly, without the decision event. The player goes 1 below the boss,
        // inside the reach of 1.5, before Attack is entered, so the first step can act.
        Machine().attackAllowed = true;
        PlayerAt({10, 9, 0});
        Machine().ChangeStateTo(StateType::Attack);
    }
    BossGhostAttackState* Attack() const { return dynamic_cast<BossGhostAttackState*>(Machine().CurrentState()); }

    // Summons in a hundred rounds of four actions, each round from a fresh entry into Attack.
    int SummonsInAHundredRounds() {
        const int spawn = engine::Animator::StringToHash("Spawn");
        int summons = 0;
        for (int round = 0; round < 100; ++round) {
            ReadyToAct();
            // Four and no more: the fifth chance leaves Attack, and the cast below would then give
            // null.
            for (int action = 0; action < 4; ++action) {
                // Cleared before each action, or an earlier summon would be counted again.
                Machine().Animator()->ClearTriggerHistory();
                // The qualified call runs only the base Enter, which clears the cooldown. The
                // ghost's own Enter would also restart its count of actions.
                dynamic_cast<BossGhostAttackState*>(Machine().CurrentState())->AttackStateBase::Enter(Machine());
                Attack()->FixedUpdate(kStep, Machine());
                for (const int trigger : Machine().Animator()->triggerHistory())
                    if (trigger == spawn) ++summons;
            }
        }
        return summons;
    }

    int32_t Taken(int32_t damage) {
        // Checks that the damage reported is the health really lost; a result of 0 thus means the
        // hit was refused.
        const int32_t before = ghost->CurrentHealth();
        const int32_t returned = ghost->GetHit(damage, nullptr);
        EXPECT_EQ(before - ghost->CurrentHealth(), returned);
        return returned;
    }

    BossGhostEnemy* ghost = nullptr;
};

TEST_F(BossGhostEnemyTest, TheLevelsGhostsVanishWhenItStartsAndMinionsSummonedLaterStay) {
    for (const engine::Vector3 at : {engine::Vector3{2, 2, 0}, engine::Vector3{4, 2, 0}})
        ASSERT_NE(engine::Instantiate("Ghost", at), nullptr);
    Tick();
    ASSERT_EQ(Ghosts(), 2);
    MakeGhost();
    Tick();
    EXPECT_EQ(Ghosts(), 0);
    ReadyToAct();
    // Called directly, because waiting for a summon would depend on the random draw.
    Attack()->SpawnGhosts();
    // Ten steps give a sweep that ran again after the start the chance to remove the minions,
    // which would show in the count.
    Tick(10);
    EXPECT_EQ(Ghosts(), 2) << "one minion at each of its points";
    std::vector<engine::Vector3> where;
    for (GhostEnemy* g : engine::FindObjectsOfType<GhostEnemy>()) where.push_back(g->transform().position());
    // The boss at (10, 10) plus the offsets (-1, -1) and (1, -1) of its minion points.
    EXPECT_NE(std::find(where.begin(), where.end(), engine::Vector3{9, 9, 0}), where.end());
    EXPECT_NE(std::find(where.begin(), where.end(), engine::Vector3{11, 9, 0}), where.end());
}

TEST_F(BossGhostEnemyTest, ItGoesToTheBossRoomPropOrStaysWhereItStandsWithoutOne) {
    {
        engine::LogCapture log;
        MakeGhost();
        EXPECT_EQ(ghost->transform().position(), (engine::Vector3{10, 10, 0}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the boss stays where it stands"));
        // The first boss goes before the prop is made, so the second one alone answers for where
        // it stands.
        engine::Destroy(bossObject);
        Tick();
    }
    // Created before the boss, which looks for it when it starts. Make still places the boss at
    // (10, 10), so standing at (5, 4) shows that it moved.
    engine::GameObject* prop = engine::GameObject::Create("BossSpot");
    prop->transform().SetPosition({5, 4, 0});
    prop->AddComponent<BrindleMark::Dungeon::RandomPrefabBossCheckDungeonKey>();
    MakeGhost();
    EXPECT_EQ(ghost->transform().position(), (engine::Vector3{5, 4, 0}));
}

TEST_F(BossGhostEnemyTest, WithThreeEnemiesOnTheSceneItNeverSummonsWithFewerItSometimesDoes) {
    MakeGhost();
    // 400 actions at one in twelve give about 33 summons, so more than 5 is a loose bound. It has
    // to hold first, or the zero below would prove nothing.
    EXPECT_GT(SummonsInAHundredRounds(), 5) << "about one action in twelve with two enemies";
    // Fills the scene to the limit of three, far from the boss and the player.
    while (enemies->EnemyCountOnScene() < 3)
        ASSERT_NE(enemies->InstantiateEnemy(EnemyType::Wasp, {-30, -30, 0}), nullptr);
    EXPECT_EQ(SummonsInAHundredRounds(), 0);
}

TEST_F(BossGhostEnemyTest, TheFifthChanceToActChangesStateAndEnteringAttackAgainRestartsTheCount) {
    MakeGhost();
    const int tiredTrigger = engine::Animator::StringToHash("Tired");
    int wandered = 0, tired = 0;
    for (int round = 0; round < 100; ++round) {
        ReadyToAct();
        for (int action = 1; action <= 4; ++action) {
            Attack()->AttackStateBase::Enter(Machine());  // the cooldown run out
            Attack()->FixedUpdate(kStep, Machine());
            ASSERT_EQ(Machine().CurrentStateType(), StateType::Attack);
            // The count goes up by one per action although the base Enter runs in between.
            ASSERT_EQ(Attack()->ActionsSinceEntered(), action);
        }
        // The fifth chance: the cooldown is cleared as before, but this step has to leave Attack.
        Attack()->AttackStateBase::Enter(Machine());
        Machine().Animator()->ClearTriggerHistory();
        Attack()->FixedUpdate(kStep, Machine());
        const StateType after = Machine().CurrentStateType();
        ASSERT_TRUE(after == StateType::Wander || after == StateType::Idle) << ToString(after);
        const auto& triggers = Machine().Animator()->triggerHistory();
        // A wander whose target search gives up rests too, without the sigh.
        if (std::find(triggers.begin(), triggers.end(), tiredTrigger) != triggers.end())
            ++tired;
        else
            ++wandered;
    }
    // Of 100 rounds about 60 should wander and 40 tire; both bounds lie 15 below that to allow for
    // chance.
    EXPECT_GT(wandered, 45) << "three in five wander";
    EXPECT_GT(tired, 25) << "two in five tire";
    ReadyToAct();
    EXPECT_EQ(Attack()->ActionsSinceEntered(), 0);
}

TEST_F(BossGhostEnemyTest, BeforeTheFightItIsOpaqueAndImmuneAfterItSeeThroughExceptAtRest) {
    MakeGhost();
    PlayerAt({10, 9, 0});
    for (int i = 0; i < static_cast<int>(5 / kStep); ++i) {
        Tick();
        ASSERT_EQ(Alpha(), 1.0f) << "before the decision, in " << ToString(State());
    }
    EXPECT_GE(changes.size(), 3u) << "Attack falls back to Idle, which tries Attack again";
    EXPECT_EQ(Taken(5), 0) << "immune before the decision, even in " << ToString(State());
    Decide("BossAttack");
    // Two steps against a rest of 2 s, so Attack here can't come from the rest running out.
    Tick(2);
    EXPECT_EQ(State(), StateType::Attack) << "the first rest is cut short";
    EXPECT_EQ(Alpha(), BossGhostEnemy::fightingAlpha);
    EXPECT_EQ(Taken(5), 0) << "untouchable while it fights";
    // The state is changed by hand and no step follows, so the alpha must be set by the change
    // itself.
    Machine().ChangeStateTo(StateType::Wander);
    EXPECT_EQ(Alpha(), BossGhostEnemy::fightingAlpha);
    Machine().ChangeStateTo(StateType::Idle);
    EXPECT_EQ(Alpha(), 1.0f);
    // The two hits before took nothing, so this is the first of its 12 health to go.
    EXPECT_EQ(Taken(5), 5) << "full damage at rest";
}

TEST_F(BossGhostEnemyTest, APlayerBeyondTheActivationAndHysteresisIsIgnored) {
    MakeGhost();
    Decide("BossAttack");
    // Past 4 + 1 = 5. It stays in Attack but doesn't walk; in 3 s at speed 1 it would otherwise
    // have covered up to 3.
    PlayerAt({10, 4.9f, 0});  // 5.1 away
    Tick(static_cast<int>(3 / kStep));
    EXPECT_EQ(State(), StateType::Attack);
    EXPECT_NEAR(ghost->GetKinematic()->position.y, 10.0f, 0.01f);
    PlayerAt({10, 5.5f, 0});  // 4.5 away: within the hysteresis
    // One second at speed 1 is about 1 unit, so passing 9.5 leaves room for getting up to speed.
    Tick(static_cast<int>(1 / kStep));
    EXPECT_LT(ghost->GetKinematic()->position.y, 9.5f) << "it comes at the player";
}

TEST_F(BossGhostEnemyTest, ItStrikesAPlayerInReachAndHurtsOnce) {
    MakeGhost();
    Decide("BossAttack");
    PlayerAt({10, 9, 0});
    Tick(2);
    auto* stats = player->GetComponent<BrindleMark::Stats::CharacterStats>();
    const int32_t before = stats->CurrentHealth();
    ASSERT_NE(Attack(), nullptr);
    // Unless the state listens to the sensor, the raises below would reach nobody.
    ASSERT_TRUE(Attack()->Listening());
    ghost->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    ghost->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    // Two contacts in one strike cost the damage of 2 once, unlike the bug, where each contact
    // hurts.
    EXPECT_EQ(before - stats->CurrentHealth(), 2);
}

TEST_F(BossGhostEnemyTest, ItRestsWandersAndFightsUntilItDiesAndItsDefeatIsWritten) {
    MakeGhost();
    Decide("BossAttack");
    PlayerAt({10, 9, 0});
    // At most 120 s of fighting, so a ghost that never rests fails the check below instead of
    // hanging the test.
    for (int i = 0; i < static_cast<int>(120 / kStep) && !ghost->IsDead(); ++i) {
        Tick();
        // Idle is the state in which hits count. With 12 health and 3 a hit, four steps at rest
        // are enough to kill it.
        if (State() == StateType::Idle) Taken(3);
        // Follows the ghost 1 below it, so the player stays in reach wherever it wanders.
        PlayerAt(ghost->GetKinematic()->position + engine::Vector3{0, -1, 0});
    }
    ASSERT_TRUE(ghost->IsDead());
    Tick(3);
    EXPECT_EQ(State(), StateType::Death);
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossGhost));
    // Death makes it opaque again, as rest does.
    EXPECT_EQ(Alpha(), 1.0f);
}

}  // namespace
