/*
 * Follows an enemy through hits, death, loot, removal and reuse from the pool, and checks the
 * frame numbers its attack events carry. A hit changes health at once, but the kill event and the
 * loot wait for an active step of the machine, so tests tick between hitting and checking. Kills
 * are read from the list the fixture gathers. Spawned enemies go back to the pool after death,
 * while placed ones are destroyed.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "dungeon/enemies/EnemiesFixture.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyAnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"

using namespace engine;
using namespace enemiestest;
using BrindleMark::NPC::Enemies::EnemyAnimationEvents;
using BrindleMark::NPC::Enemies::StateType;

namespace {

// Kept outside the fixture because the subscriber is a plain function with no object to count in.
// It carries over between tests, so a test that uses it sets it to 0 first.
int enemyHealthEvents = 0;
void CountEnemyHealthEvent() {
    ++enemyHealthEvents;
}

class EnemyTest : public EnemiesTest {
protected:
    static constexpr int kFramesPerSecond = 50;
    FakeHitter hitter{{0, 0, 0}, 0};
};

TEST_F(EnemyTest, APooledEnemyStartsEveryLifeWithAFreshMachineAndOneSubscription) {
    Enemy* slime = Spawn({10, 10, 0});
    ASSERT_NE(slime, nullptr);
    Enemy* neighbour = Place({-10, -10, 0}, "Neighbour");
    ASSERT_NE(neighbour, nullptr);
    enemyHealthEvents = 0;
    // Subscribed once, before the first life, and not again after a respawn. The total can equal
    // `life` each time round only if the subscription outlasts the pool and each killing hit is
    // passed on once.
    slime->HealthChanged.Subscribe(&CountEnemyHealthEvent);
    // A neighbour is entered by hand so that the first life ends with a filled list, which the
    // respawn must then empty.
    slime->GetStateMachine()->CharacterEnterAnotherCharacter(*neighbour);
    ASSERT_EQ(slime->GetStateMachine()->SeparationTargets().size(), 1u);

    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        EXPECT_EQ(slime->CurrentHealth(), 5);
        EXPECT_EQ(slime->GetStateMachine()->CurrentStateType(), StateType::Wander);
        EXPECT_EQ(slime->GetStateMachine()->HealthChanged.SubscriberCount(), 1u);
        const auto* relay = slime->GetComponent<EnemyAnimationEvents>();
        EXPECT_EQ(relay->AttackStart.SubscriberCount(), 1u) << "the attack controller strikes once per event";
        EXPECT_EQ(relay->AttackStop.SubscriberCount(), 1u);
        slime->GetHit(5, &hitter);
        EXPECT_EQ(enemyHealthEvents, life) << "one relay per hit";
        Tick(3);
        EXPECT_EQ(kills.size(), static_cast<size_t>(life));
        // These 250 frames are five seconds. With the three steps already taken after the hit,
        // they carry the body past its removal time.
        Tick(5 * kFramesPerSecond);
        ASSERT_FALSE(Active(slime)) << "back in the pool after its death";
        EXPECT_EQ(manager->EnemyCountOnScene(), 0);
        // The first pass respawns the enemy inactive and the second active, so both values are
        // seen to survive the pool.
        slime->IsActive = life == 1 ? false : true;
        ASSERT_EQ(Spawn({3, 3, 0}), slime) << "the pool hands the same body out again";
        EXPECT_TRUE(slime->GetStateMachine()->SeparationTargets().empty());
        EXPECT_EQ(slime->IsActive, life == 1 ? false : true) << "IsActive is kept across lives";
        // The next life needs this after the first pass: an inactive enemy at no health does not
        // die, and no kill would be counted.
        slime->IsActive = true;
    }
    // The respawn at the end of the second pass starts a third life that is not hit, hence two
    // kills.
    EXPECT_EQ(kills.size(), 2u);
}

TEST_F(EnemyTest, AKillingHitPlaysTheDeathSoundAndTheKillComesAtTheNextActiveStep) {
    Enemy* slime = Spawn({4, 4, 0});
    ASSERT_NE(slime, nullptr);
    LogCapture log;
    slime->GetHit(2, &hitter);
    EXPECT_TRUE(log.Contains("PlopAttack")) << "a survived hit plays a hit sound";
    log.Clear();
    // The first hit left 3 of 5 health, so this one brings it to exactly 0, which already counts
    // as dead. The log was cleared in between, so a hit sound found now could come only from this
    // blow.
    slime->GetHit(3, &hitter);
    EXPECT_TRUE(log.Contains("SquishDeath1"));
    EXPECT_FALSE(log.Contains("PlopAttack"));
    EXPECT_TRUE(slime->IsDead()) << "at once";
    EXPECT_TRUE(kills.empty()) << "not before the machine steps";
    Tick();
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].enemy, slime);
    EXPECT_EQ(kills[0].info->exp, 2);
    EXPECT_EQ(slime->GetStateMachine()->CurrentStateType(), StateType::Death);
    EXPECT_TRUE(slime->GetStateMachine()->Animator()->IsTriggerSet("Death"));
}

TEST_F(EnemyTest, AnInactiveEnemyHitToNothingDiesOnlyOnceMadeActive) {
    Enemy* slime = Spawn({4, 4, 0});
    ASSERT_NE(slime, nullptr);
    slime->IsActive = false;
    slime->GetHit(12, &hitter);
    EXPECT_EQ(slime->CurrentHealth(), -7) << "health goes below zero";
    // Twenty steps pass with health at -7 and IsActive false; the death stays pending until the
    // flag is set again.
    Tick(20);
    EXPECT_TRUE(kills.empty());
    EXPECT_TRUE(itemstest::LyingItems().empty()) << "no loot before the death";
    slime->IsActive = true;
    Tick(20);
    EXPECT_EQ(kills.size(), 1u) << "one event for an overkill";
    EXPECT_EQ(itemstest::LyingItems().size(), 3u);
}

TEST_F(EnemyTest, TheLootDropsUnitByUnitAndTheBodyGoesAfterFiveSeconds) {
    Enemy* slime = Place({6, 2, 0});
    ASSERT_NE(slime, nullptr);
    slime->GetHit(5, &hitter);
    Tick();
    const float diedAt = kills.at(0).time;
    Tick(10);
    const auto lying = itemstest::LyingItems();
    ASSERT_EQ(lying.size(), 3u) << "three loose items of one Wood each";
    // The set drops equal entries, so a size of 3 needs three entries that all differ.
    EXPECT_EQ(std::set<std::string>(lying.begin(), lying.end()).size(), 3u) << "each pushed on its own";

    // The reference turns false once the object is destroyed, which makes it usable for the check
    // after removal, when `slime` points to an object that is gone.
    const Ref<GameObject> body(&slime->gameObject());
    while (Time::time() < diedAt + 4.9f) Tick();
    EXPECT_TRUE(body) << "the body stays for its death animation";
    // Ten ticks add 0.2 s to the 4.9 s already waited, taking the time just past five seconds
    // after the death.
    Tick(10);
    EXPECT_FALSE(body) << "a placed enemy is destroyed after 5 s";
    EXPECT_EQ(kills.size(), 1u) << "later steps do nothing";
}

TEST_F(EnemyTest, StepsAfterTheDeathChangeNothing) {
    Enemy* slime = Spawn({4, 4, 0});
    ASSERT_NE(slime, nullptr);
    int changes = 0;
    struct Counter {
        int* count;
        void On(StateType) { ++*count; }
    } counter{&changes};
    // The listener joins after the spawn, so the entry into Wander is not counted and the change
    // into Death is the only one expected.
    slime->GetStateMachine()->StateChanged.Subscribe(&counter, &Counter::On);
    slime->GetHit(5, &hitter);
    Tick(30);
    EXPECT_EQ(changes, 1) << "one change, into Death";
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(itemstest::LyingItems().size(), 3u) << "the loot drops once";
    slime->GetStateMachine()->StateChanged.Unsubscribe(&counter, &Counter::On);
}

TEST_F(EnemyTest, AttackEventsCountFramesWithinOneAnimatorState) {
    Enemy* slime = Spawn({4, 4, 0});
    ASSERT_NE(slime, nullptr);
    auto* relay = slime->GetComponent<EnemyAnimationEvents>();
    ASSERT_NE(relay, nullptr);
    std::vector<std::pair<Direction, int32_t>> seen;
    struct Listener {
        std::vector<std::pair<Direction, int32_t>>* seen;
        void On(Direction dir, int32_t frame) { seen->emplace_back(dir, frame); }
    } listener{&seen};
    relay->AttackStart.Subscribe(&listener, &Listener::On);
    relay->AttackAnimationStart(Direction::Left);
    relay->AttackAnimationStart(Direction::Left);
    relay->AttackAnimationStart(Direction::Up);
    // The stop makes the numbering start over: Up before it is expected with frame 1, Right after
    // it with frame 0. The repeated Left keeps frame 0 both times.
    relay->AttackAnimationStop();
    // This start arrives the way a clip sends it, by function name with the direction as an
    // integer, and must reach the same listener as the direct calls.
    AnimationEvent clipEvent;
    clipEvent.functionName = "AttackAnimationStart";
    clipEvent.intParameter = static_cast<int>(Direction::Right);
    EXPECT_TRUE(relay->OnAnimationEvent(clipEvent));
    relay->AttackStart.Unsubscribe(&listener, &Listener::On);
    const std::vector<std::pair<Direction, int32_t>> expected = {
        {Direction::Left, 0}, {Direction::Left, 0}, {Direction::Up, 1}, {Direction::Right, 0}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
