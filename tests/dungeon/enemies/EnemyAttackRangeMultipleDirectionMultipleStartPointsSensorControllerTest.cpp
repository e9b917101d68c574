/*
 * Checks two controllers that fire whole patterns of turning stings, with a start position and an
 * angle for each sting. One picks from a single list whatever the facing and parents its stings to
 * itself, and the other has a list for each facing and lets them fly free. ExpectRing compares a
 * fired pattern with the JSON values for both. The remaining tests cover patterns that cannot be
 * used, the random choice between patterns, and a sting that hits the player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "dungeon/enemies/BulletWithRotation.h"
#include "dungeon/enemies/EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController.h"
#include "dungeon/enemies/EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController.h"
#include "platform/engine/Random.h"
#include "tests/dungeon/enemies/AttackSensorsFixture.h"

namespace {

using attacksensorstest::AttackSensorsTest;
using BrindleMark::NPC::Enemies::EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController;
using BrindleMark::NPC::Enemies::EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController;
using BrindleMark::NPC::Enemies::RangedAttackSensorController;
using BrindleMark::NPC::Enemies::Weapons::BulletWithRotation;

// Position and angle pair up by index: the sting at (0, 1) has angle 0 and the one at (1, 0) has
// -90.
constexpr const char* kRing = R"({"rotation": 45, "speed": 2, "pos": [[0, 1], [1, 0]], "angle": [0, -90]})";
// Two positions but one angle leave the second sting without a direction, which makes the whole
// pattern unusable.
constexpr const char* kShort = R"({"rotation": 10, "speed": 1, "pos": [[0, 1], [1, 0]], "angle": [0]})";

// Turning stings from pools, and two kinds of pattern throwers far from the player.
class PatternsTest : public AttackSensorsTest {
protected:
    void SetUp() override {
        AttackSensorsTest::SetUp();
        engine::Content::RegisterTemplate("Sting", R"({"name": "Sting", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}, {"type": "TriggerSensor"},
            {"type": "BulletWithRotation", "speed": 1, "ttl": 10}]})");
        ObjectPoolManager::Instance().Add(engine::ObjectTemplate("Sting"), "Sting", 16);
        RegisterAttacker("Swarm",
                         std::string(R"("type": "EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController",
            "bulletPrefab": "Sting", "positionAndDirections": [)") +
                             kRing + "]");
        // Down and Left hold the ring, Up the short pattern and Right nothing, so one queen covers
        // both the usable and the rejected picks.
        RegisterAttacker("Queen",
                         std::string(R"("type": "EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController",
            "bulletPrefab": "Sting", "positionAndDirectionsDown": [)") +
                             kRing + R"(], "positionAndDirectionsUp": [)" + kShort +
                             R"(], "positionAndDirectionsRight": [], "positionAndDirectionsLeft": [)" + kRing + "]");
    }

    // Offsets and angles repeat kRing. A failed ASSERT here returns from the helper alone, and the
    // calling test goes on.
    static void ExpectRing(const RangedAttackSensorController& thrower, engine::Vector3 at) {
        ASSERT_EQ(thrower.Bullets().size(), 2u);
        const float angles[] = {0, -90};
        const engine::Vector3 offsets[] = {{0, 1, 0}, {1, 0, 0}};
        for (size_t i = 0; i < 2; ++i) {
            // The list holds the general weapon type, and the rotation values are read through the
            // concrete one.
            const auto* sting = dynamic_cast<const BulletWithRotation*>(thrower.Bullets()[i].get());
            ASSERT_NE(sting, nullptr);
            EXPECT_EQ(sting->transform().position(), at + offsets[i]);
            EXPECT_NEAR(sting->CurrentRotation().ZDegrees(), angles[i], 1e-3);
            EXPECT_EQ(sting->Rotation(), 45);
            // The Sting template is authored with speed 1, so a 2 shows that the pattern's speed
            // replaced it.
            EXPECT_EQ(sting->Speed(), 2);
        }
    }
};

TEST_F(PatternsTest, TheSwarmFiresItsPatternWhateverTheFacingAsChildrenThatFollowIt) {
    auto* swarm = Place<EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController>("Swarm", {20, 20, 0});
    // Neither Right nor frame 4 appears in the swarm's data, and the ring still has to come out.
    swarm->HandleAttackAnimationStart(Direction::Right, 4);
    ExpectRing(*swarm, {20, 20, 0});
    for (const auto& sting : swarm->Bullets()) EXPECT_EQ(sting->gameObject().parent(), attacker);
}

TEST_F(PatternsTest, TheQueenFiresTheFacingsPatternFlyingFree) {
    auto* queen = Place<EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController>("Queen", {20, 20, 0});
    // None has to resolve to a facing whose list holds the ring, which rules out Up and Right.
    queen->HandleAttackAnimationStart(Direction::None, 0);
    ExpectRing(*queen, {20, 20, 0});
    for (const auto& sting : queen->Bullets()) EXPECT_NE(sting->gameObject().parent(), attacker);
}

TEST_F(PatternsTest, AnEmptyOrShortPatternIsSkippedWithALogLine) {
    auto* queen = Place<EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController>("Queen", {20, 20, 0});
    for (const Direction dir : {Direction::Right, Direction::Up}) {
        engine::LogCapture log;
        // GetBulletPattern and the attack event each make a pick of their own, which accounts for
        // the two errors counted below.
        EXPECT_EQ(queen->GetBulletPattern(dir), nullptr);
        queen->HandleAttackAnimationStart(dir, 0);
        EXPECT_TRUE(queen->Bullets().empty()) << DirectionToString(dir);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << "one line for each pick";
    }
    // Fires on the same queen, so a rejected pattern must not stop later attacks.
    queen->HandleAttackAnimationStart(Direction::Down, 0);
    EXPECT_EQ(queen->Bullets().size(), 2u) << "a sound pattern still fires";
}

// The two patterns differ in size, so the number of positions tells which one was picked. An even
// choice gives about 100 of 200 picks to each, and the bound of 70 lies more than four standard
// deviations below that.
TEST_F(PatternsTest, ThePickIsUniformAcrossThePatterns) {
    RegisterAttacker("Hive",
                     std::string(R"("type": "EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController",
        "bulletPrefab": "Sting", "positionAndDirections": [{"pos": [[0, 1]], "angle": [0]},
            {"pos": [[0, 1], [1, 0]], "angle": [0, 0]}])"));
    auto* hive = Place<EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController>("Hive", {20, 20, 0});
    engine::Random::InitState(11);
    // Indexed by the number of positions, 1 or 2, so slot 0 stays unused.
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 200; ++i) {
        const auto* pattern = hive->GetBulletPattern();
        ASSERT_NE(pattern, nullptr);
        ++seen[pattern->pos.size()];
    }
    EXPECT_GT(seen[1], 70);
    EXPECT_GT(seen[2], 70);
}

TEST_F(PatternsTest, AStingReachingThePlayerRaisesAndGoesBackOnce) {
    auto* swarm = Place<EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController>("Swarm", {0, -3, 0});
    // Turning is switched off before the shot, so that the sting keeps a straight line north.
    swarm->positionAndDirections.at(0).rotation = 0;
    swarm->HandleAttackAnimationStart(Direction::Up, 0);
    // 50 steps of 0.02 s make one second, in which a sting at speed 2 covers the 2 units from (0,
    // -2) to the player.
    Tick(50);
    EXPECT_EQ(hits.count, 1) << "the sting from (0, -2) flies north into the player, the other east";
    // The sting that hit has left the list, and the eastbound one is still in flight.
    EXPECT_EQ(swarm->Bullets().size(), 1u);
}

}  // namespace
