/*
 * Drives a sweeping-beam attack through strike events and physics steps, then compares the
 * hit-boxes and the drawn line with positions worked out by hand. Two inputs steer the beam: the
 * strike events sent by Attack and Stop, and the animator's isAttacking and direction values,
 * which the tests set themselves. The first event picks the angle, later steps advance it, and the
 * beam goes away once isAttacking is false. Tests write the live angle to make a step predictable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "dungeon/enemies/EnemyAttackMeleeContinuousCircleMovementSensorController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/render/LineRenderer.h"
#include "tests/dungeon/enemies/AttackSensorsFixture.h"

namespace {

using attacksensorstest::AttackSensorsTest;
using BrindleMark::NPC::Enemies::EnemyAttackMeleeContinuousCircleMovementSensorController;

// A spinner at (10, 10) with one beam of radius 2 sweeping 0.5 angle units a second round a
// centre offset by its facing; its beam's objects are authored shown.
class BeamsTest : public AttackSensorsTest {
protected:
    void SetUp() override {
        AttackSensorsTest::SetUp();
        RegisterAttacker(
            "Spinner", R"("type": "EnemyAttackMeleeContinuousCircleMovementSensorController",
            "movingSensors": [{"sensor": "Tip", "sensorLine": "Shaft", "line": "Line", "radius": 2,
                "rotationSpeed": 0.5}],
            "dirDownCenterOfCircle": [0, -1], "dirUpCenterOfCircle": [0, 1], "dirRightCenterOfCircle": [1, 0],
            "dirLeftCenterOfCircle": [-1, 0], "soundOnImpact": "None")",
            R"({"name": "Tip", "components": [{"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true},
                {"type": "TriggerSensor"}]},
            {"name": "Shaft", "components": [{"type": "BoxCollider2D", "size": [0.1, 2], "offset": [0, 1],
                "isTrigger": true}, {"type": "TriggerSensor"}]},
            {"name": "Line", "components": [{"type": "LineRenderer"}]})");
        // The starting angle is drawn at random, so the seed is fixed before the spinner exists to
        // give the same draw on each run.
        engine::Random::InitState(7);
        beams = Place<EnemyAttackMeleeContinuousCircleMovementSensorController>("Spinner", {10, 10, 0});
        ASSERT_NE(beams, nullptr);
        animator = attacker->GetComponent<engine::Animator>();
        tip = Child("Tip");
        shaft = Child("Shaft");
        line = Child("Line")->GetComponent<engine::LineRenderer>();
    }

    // Returns a reference into the controller's own sensor, so assigning to it moves the beam from
    // the next step on.
    float& Angle() { return beams->movingSensors.at(0).currentAngle; }

    EnemyAttackMeleeContinuousCircleMovementSensorController* beams = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* tip = nullptr;
    engine::GameObject* shaft = nullptr;
    engine::LineRenderer* line = nullptr;
};

TEST_F(BeamsTest, TheStartStepLeavesTheBeamAsAuthoredAndAStrikeStartsItOnceAtARandomAngle) {
    EXPECT_TRUE(tip->activeSelf()) << "no strike has ended yet";
    EXPECT_TRUE(beams->MovementNotStarted());
    animator->SetBool("isAttacking", true);
    Attack(Direction::Up, 0);
    const float first = Angle();
    EXPECT_GE(first, 0.0f);
    EXPECT_LE(first, 359.9f);
    EXPECT_FALSE(beams->MovementNotStarted());
    Attack(Direction::Up, 1);
    EXPECT_EQ(Angle(), first) << "later events of the strike change nothing";
}

// The centre follows the animator's direction integer, not the Down passed to Attack: 2 gives (10,
// 10) + (1, 0) = (11, 10). Both 0 and the unlisted 5 give the left centre.
TEST_F(BeamsTest, TheBeamIsPlacedByTheFacingsCentreAndItsAngle) {
    animator->SetBool("isAttacking", true);
    Attack(Direction::Down, 0);
    struct Case {
        int direction;
        engine::Vector3 centre;
    };
    for (const Case& c :
         std::vector<Case>{{2, {11, 10, 0}}, {1, {10, 11, 0}}, {-1, {10, 9, 0}}, {0, {9, 10, 0}}, {5, {9, 10, 0}}}) {
        animator->SetInteger("direction", c.direction);
        // Resets the angle that the previous case advanced, so that each case ends at 1 + 0.5 *
        // 0.02 = 1.01.
        Angle() = 1.0f;
        Tick();
        const float angle = Angle();
        EXPECT_NEAR(angle, 1.01f, 1e-4) << "0.5 a second for one 0.02 s step";
        // Angle 0 points up and growing angles turn clockwise, hence sine for x and cosine for y.
        // At 1.01 the end lies about (1.69, 1.06) from the centre.
        const engine::Vector3 end = c.centre + engine::Vector3{2 * std::sin(angle), 2 * std::cos(angle), 0};
        EXPECT_EQ(shaft->transform().position(), c.centre) << "direction " << c.direction;
        // The engine's z rotation grows the other way, so it cancels against the angle in degrees.
        // The remainder accepts -57.9 and 302.1 alike.
        EXPECT_NEAR(
            std::remainder(shaft->transform().eulerAngles().z + angle * 180 / std::numbers::pi_v<float>, 360.0f), 0,
            1e-3);
        EXPECT_EQ(line->GetPosition(0), c.centre);
        EXPECT_EQ(line->GetPosition(1), end);
        EXPECT_EQ(tip->transform().position(), end);
    }
}

TEST_F(BeamsTest, TheAngleWrapsPastAFullTurnToATenthAndBelowZeroTo359Point9) {
    animator->SetBool("isAttacking", true);
    Attack(Direction::Down, 0);
    Angle() = 359.995f;
    Tick();
    EXPECT_FLOAT_EQ(Angle(), 0.1f);
    beams->movingSensors.at(0).rotationSpeed = -0.5f;
    Angle() = 0.005f;
    Tick();
    EXPECT_FLOAT_EQ(Angle(), 359.9f);
}

TEST_F(BeamsTest, TheBeamSweepsPastTheStrikesEndUntilIsAttackingTurnsFalse) {
    animator->SetBool("isAttacking", true);
    Attack(Direction::Down, 0);
    Stop();
    EXPECT_TRUE(tip->activeSelf()) << "the strike's end is ignored while isAttacking holds";
    const float before = Angle();
    Tick(10);
    EXPECT_GT(Angle(), before);
    // No further event is sent: the next step has to notice the flag by itself.
    animator->SetBool("isAttacking", false);
    Tick();
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_FALSE(shaft->activeSelf());
    EXPECT_FALSE(line->gameObject().activeSelf());
    EXPECT_TRUE(beams->MovementNotStarted());
}

TEST_F(BeamsTest, ADealtHitLeavesTheBeamReportingContacts) {
    animator->SetBool("isAttacking", true);
    animator->SetInteger("direction", 0);
    Attack(Direction::Left, 0);
    // Speed and angle are set after Attack, because the first event of a strike overwrites the
    // angle with its random draw.
    beams->movingSensors.at(0).rotationSpeed = 0;
    Angle() = 0;
    Tick();
    // The tip stands two units above the centre (9, 10), the shaft below it: the player touches the tip alone, twice.
    PlayerTo({9, 12.3f, 0});
    EXPECT_EQ(hits.count, 1);
    beams->DamageDone();
    EXPECT_TRUE(tip->activeSelf());
    // Moving away ends the first contact, so that the return counts as a new one.
    PlayerTo({0, 0, 0});
    PlayerTo({9, 12.3f, 0});
    EXPECT_EQ(hits.count, 2);
}

}  // namespace
