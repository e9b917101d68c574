/*
 * Checks two ranged controllers: one fires a dart aimed at the player, the other a stream along
 * the facing that stays attached to the enemy. A projectile is taken from a pool, listed in
 * Bullets while it is live and handed back later, so many tests compare that list with the pool's
 * free count. Darts go back when they hit, when they are released by their own controller or when
 * that controller is destroyed. A stream outlasts its hits and goes back when the enemy dies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "dungeon/enemies/Bullet.h"
#include "dungeon/enemies/EnemyAttackOrthoRangeSensorController.h"
#include "dungeon/enemies/EnemyAttackRangeSensorController.h"
#include "dungeon/enemies/StreamRangedWeapon.h"
#include "platform/engine/Time.h"
#include "tests/dungeon/enemies/AttackSensorsFixture.h"

namespace {

using attacksensorstest::AttackSensorsTest;
using BrindleMark::NPC::Enemies::EnemyAttackOrthoRangeSensorController;
using BrindleMark::NPC::Enemies::EnemyAttackRangeSensorController;
using BrindleMark::NPC::Enemies::Weapons::Bullet;
using BrindleMark::NPC::Enemies::Weapons::RangedWeapon;
using BrindleMark::NPC::Enemies::Weapons::StreamRangedWeapon;

// The upward offset is 1 and the others 0.5, so a mix-up of up with another facing changes the
// distance as well.
constexpr const char* kOffsets = R"("bulletSpawnPositionLeft": [-0.5, 0], "bulletSpawnPositionRight": [0.5, 0],
    "bulletSpawnPositionUp": [0, 1], "bulletSpawnPositionDown": [0, -0.5])";

// Pools of darts (straight bullets, 4 units a second) and breaths (streams 2 units long), and
// archers that fire them.
class RangedTest : public AttackSensorsTest {
protected:
    void SetUp() override {
        AttackSensorsTest::SetUp();
        engine::Content::RegisterTemplate("Dart", R"({"name": "Dart", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true},
            {"type": "TriggerSensor"}, {"type": "Bullet", "speed": 4, "ttl": 5}]})");
        // The box is 2 long and shifted by 1, so it reaches from the breath's own position to 2
        // units along its local up. That is why the stream's rotation matters and why facing up
        // needs none.
        engine::Content::RegisterTemplate("Breath", R"({"name": "Breath", "components": [
            {"type": "BoxCollider2D", "size": [0.4, 2], "offset": [0, 1], "isTrigger": true},
            {"type": "TriggerSensor"}, {"type": "StreamRangedWeapon", "ttl": 5}]})");
        ObjectPoolManager& pools = ObjectPoolManager::Instance();
        // The tests rely on these sizes: with nothing in flight the free counts are 4 darts and 2
        // breaths.
        pools.Add(engine::ObjectTemplate("Dart"), "Dart", 4);
        pools.Add(engine::ObjectTemplate("Breath"), "Breath", 2);
        RegisterAttacker(
            "Archer",
            std::string(R"("type": "EnemyAttackRangeSensorController", "bulletPrefab": "Dart", )") + kOffsets);
        RegisterAttacker(
            "Dragon",
            std::string(R"("type": "EnemyAttackOrthoRangeSensorController", "bulletPrefab": "Breath", )") + kOffsets);
    }

    // The name has to be one of the pools added in SetUp, because the lookup result is
    // dereferenced at once.
    static engine::ObjectPoolLibrary::Pool& PoolOf(const std::string& name) {
        return *ObjectPoolManager::Instance().PoolLibrary()->FindPool(name);
    }
};

TEST_F(RangedTest, TheAimedBulletLeavesTheFacingsOffsetTowardsThePlayerAndFliesFree) {
    auto* archer = Place<EnemyAttackRangeSensorController>("Archer", {4, 0, 0});
    ASSERT_NE(archer, nullptr);
    struct Case {
        Direction dir;
        engine::Vector3 spawn;
    };
    // The facing chooses the spawn point but not the aim, so even the dart fired to the right
    // flies back towards the player. None starts from the left offset.
    for (const Case& c : std::vector<Case>{{Direction::Up, {4, 1, 0}},
                                           {Direction::Down, {4, -0.5f, 0}},
                                           {Direction::Right, {4.5f, 0, 0}},
                                           {Direction::None, {3.5f, 0, 0}}}) {
        // The darts of earlier cases are still in flight, so the test looks for one more and reads
        // the newest from the back.
        const size_t before = archer->Bullets().size();
        Attack(c.dir, 0);
        ASSERT_EQ(archer->Bullets().size(), before + 1);
        RangedWeapon* dart = archer->Bullets().back().get();
        EXPECT_EQ(dart->transform().position(), c.spawn) << DirectionToString(c.dir);
        const float length = std::sqrt(c.spawn.x * c.spawn.x + c.spawn.y * c.spawn.y);
        // The player stands at the origin, so the direction is the negated spawn point scaled to
        // length 1: from (4, 1) it is about (-0.97, -0.24).
        EXPECT_EQ(dart->Direction(), (engine::Vector2{-c.spawn.x / length, -c.spawn.y / length}));
        EXPECT_NE(dart->gameObject().parent(), attacker) << "it does not follow the archer";
    }
}

TEST_F(RangedTest, ABulletReachingThePlayerRaisesOnceAndGoesBackToThePool) {
    auto* archer = Place<EnemyAttackRangeSensorController>("Archer", {4, 0, 0});
    Attack(Direction::Left, 0);
    // Keeps hold of the dart, because the hit removes it from the controller's list.
    const engine::Ref<RangedWeapon> dart = archer->Bullets().at(0);
    // The dart covers 4 * 0.02 = 0.08 units a step, so 60 steps take it 4.8 units, more than the
    // 3.5 to the player.
    Tick(60);
    EXPECT_EQ(hits.count, 1);
    EXPECT_TRUE(archer->Bullets().empty());
    EXPECT_FALSE(dart->gameObject().activeSelf());
    EXPECT_EQ(PoolOf("Dart").FreeCount(), 4u);
}

TEST_F(RangedTest, TwoBulletsHitTwiceAndOneStrikeOfManyEventsFiresOnePerEvent) {
    auto* archer = Place<EnemyAttackRangeSensorController>("Archer", {4, 0, 0});
    Attack(Direction::Left, 0);
    // Five steps put 0.4 units between the two darts, so they arrive one after the other.
    Tick(5);
    Attack(Direction::Left, 1);
    EXPECT_EQ(archer->Bullets().size(), 2u);
    // Melee hit-boxes are hidden by these two calls, whereas a dart in flight has to outlive both.
    Stop();
    archer->DamageDone();
    EXPECT_EQ(archer->Bullets().size(), 2u) << "neither the strike's end nor a dealt hit takes them back";
    Tick(60);
    EXPECT_EQ(hits.count, 2);
}

TEST_F(RangedTest, AProjectileHandedBackTwiceReachesThePoolOnceAndOnlyToItsOwnController) {
    auto* archer = Place<EnemyAttackRangeSensorController>("Archer", {4, 0, 0});
    auto* other = Place<EnemyAttackRangeSensorController>("Archer", {-4, 5, 0});
    archer->HandleAttackAnimationStart(Direction::Up, 0);
    other->HandleAttackAnimationStart(Direction::Up, 0);
    RangedWeapon* mine = archer->Bullets().at(0).get();
    RangedWeapon* theirs = other->Bullets().at(0).get();
    // A repeated or foreign hand-back is ignored silently, and the capture proves that neither
    // logs a warning or an error.
    engine::LogCapture log;
    archer->Release(*mine);
    archer->Release(*mine);
    archer->Release(*theirs);
    EXPECT_FALSE(mine->gameObject().activeSelf());
    EXPECT_TRUE(theirs->gameObject().activeSelf()) << "another controller's projectile is not taken back";
    // Two of the four darts were fired and one came back, so 3 are free. A second return of the
    // same dart or a return of the other controller's would make it 4.
    EXPECT_EQ(PoolOf("Dart").FreeCount(), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
    // Fired again, the copy serves its new flight, which the old hand-back cannot end.
    archer->HandleAttackAnimationStart(Direction::Up, 0);
    archer->HandleAttackAnimationStart(Direction::Up, 0);
    // A dart returned twice to the pool could be given to both shots, and the two entries would
    // then be the same object.
    EXPECT_NE(archer->Bullets().at(0).get(), archer->Bullets().at(1).get());
}

TEST_F(RangedTest, DestroyingTheControllerSendsItsLiveBulletsBack) {
    auto* archer = Place<EnemyAttackRangeSensorController>("Archer", {4, 0, 0});
    archer->HandleAttackAnimationStart(Direction::Up, 0);
    archer->HandleAttackAnimationStart(Direction::Down, 0);
    EXPECT_EQ(PoolOf("Dart").FreeCount(), 2u);
    engine::Destroy(attacker);
    // Destruction takes effect with the step, and the two darts still in flight have to be back in
    // the pool after it.
    Tick();
    EXPECT_EQ(PoolOf("Dart").FreeCount(), 4u);
}

TEST_F(RangedTest, TheOrthoStreamRunsAlongTheFacingAsAChildOfTheEnemy) {
    auto* dragon = Place<EnemyAttackOrthoRangeSensorController>("Dragon", {6, 6, 0});
    ASSERT_NE(dragon, nullptr);
    struct Case {
        Direction dir;
        engine::Vector3 spawn;
        engine::Vector2 direction;
        float degrees;
    };
    // The direction is the bare facing, with no aim at the player and no offset mixed in. Rotation
    // is measured from up, counter-clockwise, so left is 90 and right is -90.
    for (const Case& c : std::vector<Case>{{Direction::Right, {6.5f, 6, 0}, {1, 0}, -90},
                                           {Direction::Up, {6, 7, 0}, {0, 1}, 0},
                                           {Direction::Down, {6, 5.5f, 0}, {0, -1}, 180},
                                           {Direction::Left, {5.5f, 6, 0}, {-1, 0}, 90},
                                           {Direction::None, {5.5f, 6, 0}, {-1, 0}, 90}}) {
        dragon->HandleAttackAnimationStart(c.dir, 0);
        RangedWeapon* breath = dragon->Bullets().back().get();
        EXPECT_EQ(breath->transform().position(), c.spawn) << DirectionToString(c.dir);
        EXPECT_EQ(breath->Direction(), c.direction) << DirectionToString(c.dir);
        const float z = breath->transform().eulerAngles().z;
        // Folds whole turns away, so an engine angle of 270 matches the expected -90.
        EXPECT_NEAR(std::remainder(z - c.degrees, 360.0f), 0, 1e-3) << DirectionToString(c.dir);
        EXPECT_EQ(breath->gameObject().parent(), attacker);
        // Hands the stream back before the next case, since five cases share a pool of two
        // breaths.
        dragon->OnCharacterDie();
    }
    dragon->HandleAttackAnimationStart(Direction::Up, 0);
    // The stream keeps its local offset of (0, 1), so moving the enemy to (7, 6) takes it to (7,
    // 7) with no step in between.
    attacker->transform().SetPosition({7, 6, 0});
    EXPECT_EQ(dragon->Bullets().back()->transform().position(), (engine::Vector3{7, 7, 0})) << "it follows the enemy";
}

TEST_F(RangedTest, TheOrthoStreamHurtsAtMostOncePerThreeTenthsAndTheDeathTakesItBack) {
    // Fired upwards from (0, -2), the breath starts at (0, -1) and reaches to y = 1, so it covers
    // the player at the origin without anyone moving.
    auto* dragon = Place<EnemyAttackOrthoRangeSensorController>("Dragon", {0, -2, 0});
    // Records the time of each hit instead of a count, because the test is about the gaps between
    // hits.
    struct Clock {
        std::vector<float> at;
        void Hit() { at.push_back(engine::Time::time()); }
    } clock;
    // Subscribed before the attack, so that the first contact is recorded too.
    dragon->InPositionToDealDamage.Subscribe(&clock, &Clock::Hit);
    Attack(Direction::Up, 0);
    const engine::Ref<RangedWeapon> breath = dragon->Bullets().at(0);
    Tick(50);
    ASSERT_GE(clock.at.size(), 3u) << "the player stands in the breath for a second";
    // The small tolerance absorbs rounding in the float clock when a gap is exactly 0.3.
    for (size_t i = 1; i < clock.at.size(); ++i) EXPECT_GT(clock.at[i] - clock.at[i - 1], 0.3f - 1e-4f);
    EXPECT_TRUE(breath->gameObject().activeSelf()) << "a touch does not take the stream back";
    dragon->OnCharacterDie();
    EXPECT_FALSE(breath->gameObject().activeSelf());
    EXPECT_TRUE(dragon->Bullets().empty());
    EXPECT_EQ(PoolOf("Breath").FreeCount(), 2u);
    // The clock is a local of this test and the dragon outlives it, so the handler has to be
    // removed before the clock is gone.
    dragon->InPositionToDealDamage.Unsubscribe(&clock, &Clock::Hit);
}

}  // namespace
