/*
 * Checks a thrower that fires a fan of three pooled darts around one aim direction. The aim goes
 * to the player when the player is roughly ahead, and otherwise along the facing with the spawn
 * offset added. The expected directions and positions are computed with Turned and Unit and
 * compared with the darts in firing order. The last test lets the darts fly to see which of them
 * hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "dungeon/enemies/Bullet.h"
#include "dungeon/enemies/EnemyAttackRangeMultipleDirectedSensorController.h"
#include "tests/dungeon/enemies/AttackSensorsFixture.h"

namespace {

using attacksensorstest::AttackSensorsTest;
using BrindleMark::NPC::Enemies::EnemyAttackRangeMultipleDirectedSensorController;
using BrindleMark::NPC::Enemies::Weapons::RangedWeapon;

// Rotates counter-clockwise for positive degrees: (0, -1) turned by 30 becomes about (0.5, -0.87).
engine::Vector2 Turned(engine::Vector2 v, float degrees) {
    const float r = degrees * 3.14159265f / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// The vector must not be zero, as its length is the divisor.
engine::Vector2 Unit(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return {v.x / length, v.y / length};
}

// A fan of three darts (-30, 0 and 30 degrees) from a thrower; the player at the origin.
class FanTest : public AttackSensorsTest {
protected:
    void SetUp() override {
        AttackSensorsTest::SetUp();
        engine::Content::RegisterTemplate("Dart", R"({"name": "Dart", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true},
            {"type": "TriggerSensor"}, {"type": "Bullet", "speed": 4, "ttl": 5}]})");
        ObjectPoolManager::Instance().Add(engine::ObjectTemplate("Dart"), "Dart", 12);
        RegisterAttacker("Thrower",
                         R"("type": "EnemyAttackRangeMultipleDirectedSensorController", "bulletPrefab": "Dart",
            "bulletSpawnPositionLeft": [-0.5, 0], "bulletSpawnPositionRight": [0.5, 0],
            "bulletSpawnPositionUp": [0, 0.5], "bulletSpawnPositionDown": [0, -0.5],
            "anglesOfBulletsFromDirect": [-30, 0, 30])");
    }

    // Keeps the firing order, which follows anglesOfBulletsFromDirect, so index 0 is the -30
    // degree dart and index 1 the middle one.
    std::vector<engine::Vector2> Directions(const EnemyAttackRangeMultipleDirectedSensorController& fan) const {
        std::vector<engine::Vector2> out;
        for (const auto& bullet : fan.Bullets()) out.push_back(bullet->Direction());
        return out;
    }
};

TEST_F(FanTest, AimsAtThePlayerAheadAndAlongTheSkewedFacingOtherwise) {
    struct Case {
        engine::Vector3 thrower;
        Direction dir;
        engine::Vector2 aim;
        const char* what;
    };
    // The dot product compares the facing with the unit vector from the spawn point to the player.
    // For the thrower at (-2.5, 4) the dart starts at (-2.5, 3.5), so 3.5 / 4.30 = 0.81. From
    // (-3.2, 3.5) it is 3 / 4.39 = 0.68, which is too far aside, and the aim becomes (0, -1) + (0,
    // -0.5).
    const std::vector<Case> cases{
        {{0, 4.5f, 0}, Direction::Down, {0, -1}, "straight ahead: at the player"},
        {{-2.5f, 4, 0}, Direction::Down, Unit({2.5f, -3.5f}), "dot 0.81: at the player"},
        {{-3.2f, 3.5f, 0}, Direction::Down, {0, -1.5f}, "dot 0.68: the facing plus the offset"},
        {{0, 4.5f, 0}, Direction::Up, {0, 1.5f}, "the player behind"},
        {{4, 0, 0}, Direction::Up, {0, 1.5f}, "the player beside"},
        {{4, 0, 0}, Direction::None, Unit({-4.5f, 0}), "None faces left, towards the player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* fan = Place<EnemyAttackRangeMultipleDirectedSensorController>("Thrower", c.thrower);
        ASSERT_NE(fan, nullptr);
        fan->HandleAttackAnimationStart(c.dir, 0);
        const std::vector<engine::Vector2> got = Directions(*fan);
        ASSERT_EQ(got.size(), 3u);
        const engine::Vector2 aim = Unit(c.aim);
        EXPECT_EQ(got[0], Turned(aim, -30));
        EXPECT_EQ(got[1], aim);
        EXPECT_EQ(got[2], Turned(aim, 30));
        // Destruction is followed by a step, so the old thrower is gone before the next case
        // places its own.
        engine::Destroy(attacker);
        Tick();
    }
}

TEST_F(FanTest, EachBulletStartsAtTheOffsetTurnedByItsAngleAndFliesFree) {
    auto* fan = Place<EnemyAttackRangeMultipleDirectedSensorController>("Thrower", {0, 4, 0});
    fan->HandleAttackAnimationStart(Direction::Down, 0);
    ASSERT_EQ(fan->Bullets().size(), 3u);
    const float angles[] = {-30, 0, 30};
    for (size_t i = 0; i < 3; ++i) {
        const RangedWeapon* bullet = fan->Bullets()[i].get();
        // The offset turns with the dart: (0, -0.5) at -30 degrees becomes about (-0.25, -0.43),
        // so that dart starts near (-0.25, 3.57).
        const engine::Vector2 offset = Turned({0, -0.5f}, angles[i]);
        EXPECT_EQ(bullet->transform().position(), (engine::Vector3{offset.x, 4 + offset.y, 0}));
        EXPECT_NE(bullet->gameObject().parent(), attacker);
    }
    // 75 steps of 0.02 s carry a dart 6 units at speed 4. The middle one has 3.5 to go, while the
    // paths of the outer two stay 2 units from the player.
    Tick(75);
    EXPECT_EQ(hits.count, 1) << "the middle dart reaches the player, the others pass it";
}

}  // namespace
