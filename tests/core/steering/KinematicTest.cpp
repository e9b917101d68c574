/*
 * Checks how Kinematic turns steering into motion, with and without a physics body. With a body,
 * Update changes the velocity first, asks the body to move and then reads the position back from
 * it. Without one, it moves by the old velocity and accelerates afterwards. Further tests cover
 * Teleport and the knockback, where StartKicking stores a push and Kick applies it step by step.
 * FakeBody stands in for the body and logs the requested positions.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/constants/Constants.h"
#include "core/steering/Kinematic.h"
#include "tests/core/steering/SteeringTestSupport.h"

namespace BrindleMark {
namespace {

using engine::Vector2;
using engine::Vector3;
using steering_test::ExpectVectorNear;

// A body that records move requests; a deferred one, like a real rigidbody,
// only moves in its own physics step.
class FakeBody : public ISteeringBody2D {
public:
    // By default a request takes effect at once, so the position read back is the new one. With
    // deferred set, the body stays where it is.
    explicit FakeBody(Vector2 start, bool deferred = false) : position_(start), deferred_(deferred) {}
    Vector2 GetPosition() const override { return position_; }
    void MovePosition(const Vector2& position) override {
        requests.push_back(position);
        if (!deferred_) position_ = position;
    }
    // Public so that tests can count the requests and inspect them, including those a deferred
    // body has not carried out.
    std::vector<Vector2> requests;

private:
    Vector2 position_;
    bool deferred_;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One body step: the starting velocity, the steering and step length, and the velocity that must
// result.
struct BodyStepCase {
    const char* name;
    Vector3 velocity;
    float maxSpeed;
    Vector3 linear;
    float step;
    Vector3 expectedVelocity;
};

TEST(KinematicBodyStepTest, AcceleratesClampsAndMovesTheBody) {
    const BodyStepCase cases[] = {
        {"accelerates from rest", {0, 0, 0}, 10, {10, -5, 0}, 0.1f, {1, -0.5f, 0}},
        {"keeps a speed under the limit", {1, 1, 0}, 10, {0, 0, 0}, 0.02f, {1, 1, 0}},
        {"clamps to max speed keeping direction", {0, 0, 0}, 1, {30, 40, 0}, 0.1f, {0.6f, 0.8f, 0}},
        {"counts z in the speed limit", {0, 0, 0}, 1, {0, 30, 40}, 0.1f, {0, 0.6f, 0.8f}},
        {"resets a velocity that is not a number", {1, 0, 0}, 10, {kNaN, 0, 0}, 0.1f, {0, 0, 0}},
        {"resets an infinite acceleration", {1, 0, 0}, 10, {kInf, 0, 0}, 0.1f, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBody body({2, 3});
        Kinematic k;
        k.position = {2, 3, 0};
        k.velocity = c.velocity;
        k.maxSpeed = c.maxSpeed;

        // The velocity becomes velocity + linear * step and is then clamped. (30, 40, 0) * 0.1 =
        // (3, 4, 0) has length 5, so a limit of 1 leaves (0.6, 0.8, 0). If the result is not
        // finite, the whole velocity is reset to zero.
        k.Update(body, SteeringOutput{c.linear, 0}, c.step);

        ExpectVectorNear(k.velocity, c.expectedVelocity);
        // Even after a reset to zero velocity one move is requested. This must be an ASSERT, since
        // the lines below read requests[0].
        ASSERT_EQ(body.requests.size(), 1u);
        // Uses the velocity after the step. From rest with 10 * 0.1 = 1, the body moves on by 1 *
        // 0.1 = 0.1 in the same step.
        const Vector2 expectedTarget{2 + c.expectedVelocity.x * c.step, 3 + c.expectedVelocity.y * c.step};
        EXPECT_NEAR(body.requests[0].x, expectedTarget.x, 1e-5f);
        EXPECT_NEAR(body.requests[0].y, expectedTarget.y, 1e-5f);
        ExpectVectorNear(k.position, {expectedTarget.x, expectedTarget.y, 0});
    }
}

TEST(KinematicBodyStepTest, ReadsPositionBackFromTheBodyWithZeroDepth) {
    FakeBody body({5, 5}, /*deferred=*/true);
    Kinematic k;
    k.position = {0, 0, 7};  // stale: the body is the authority
    k.velocity = {1, 0, 0};
    k.maxSpeed = 5;

    k.Update(body, SteeringOutput{}, 0.5f);

    ASSERT_EQ(body.requests.size(), 1u);
    EXPECT_NEAR(body.requests[0].x, 5.5f, 1e-6f);
    // The request was for 5 + 1 * 0.5 = 5.5, but the body has not moved yet, so the Kinematic
    // takes 5. The stale depth of 7 becomes 0.
    ExpectVectorNear(k.position, {5, 5, 0});
}

TEST(KinematicBodyStepTest, AccumulatesRotationButLeavesOrientation) {
    FakeBody body({0, 0});
    Kinematic k;
    k.orientation = 1.5f;
    k.rotation = 0.5f;

    k.Update(body, SteeringOutput{{}, 2.0f}, 0.25f);

    // 0.5 + 2 * 0.25 = 1. With a body the orientation is not advanced by the rotation, unlike in
    // the bodyless step.
    EXPECT_FLOAT_EQ(k.rotation, 1.0f);
    EXPECT_FLOAT_EQ(k.orientation, 1.5f);
}

TEST(KinematicBodylessStepTest, MovesWithTheOldVelocityThenAccelerates) {
    Kinematic k;
    k.position = {1, 1, 0};
    k.velocity = {2, 0, 0};
    k.orientation = 0.0f;
    k.rotation = 1.0f;
    k.maxSpeed = 10;

    k.Update(SteeringOutput{{10, 0, 0}, 4.0f}, 0.5f);

    // Moves by the old velocity: 1 + 2 * 0.5 = 2. The new velocity, 2 + 10 * 0.5 = 7, would have
    // given 4.5.
    ExpectVectorNear(k.position, {2, 1, 0});
    // Orientation follows the same order: the old rotation of 1 over 0.5 s gives 0.5, and the
    // rotation grows to 1 + 4 * 0.5 = 3 afterwards.
    EXPECT_FLOAT_EQ(k.orientation, 0.5f);
    ExpectVectorNear(k.velocity, {7, 0, 0});
    EXPECT_FLOAT_EQ(k.rotation, 3.0f);
}

TEST(KinematicBodylessStepTest, ClampsTheNewVelocityToMaxSpeed) {
    Kinematic k;  // default max speed 1
    k.velocity = {0, 0.5f, 0};

    k.Update(SteeringOutput{{0, 100, 0}, 0}, 1.0f);

    // The position uses the old 0.5, while the velocity of 0.5 + 100 is cut to 1 for the next
    // step.
    ExpectVectorNear(k.position, {0, 0.5f, 0});
    ExpectVectorNear(k.velocity, {0, 1, 0});
}

TEST(KinematicTest, TeleportDropsVelocityButKeepsRotation) {
    Kinematic k;
    k.velocity = {3, 4, 0};
    k.rotation = 2.0f;

    k.Teleport({7, 8, 0}, 90.0f);

    ExpectVectorNear(k.position, {7, 8, 0});
    EXPECT_FLOAT_EQ(k.orientation, 90.0f);
    ExpectVectorNear(k.velocity, {0, 0, 0});
    EXPECT_FLOAT_EQ(k.rotation, 2.0f);
}

TEST(KinematicKnockbackTest, StartKickingSetsTheVectorWithoutMoving) {
    FakeBody body({1, 1});
    Kinematic k;
    // A leftover time from an earlier knockback. StartKicking must set it back to 0, or the new
    // push would begin partly or fully faded.
    k.kickTime = 5.0f;

    k.StartKicking(body, {0.6f, -0.8f, 3.0f}, 10.0f);

    EXPECT_FLOAT_EQ(k.kickTime, 0.0f);
    EXPECT_FLOAT_EQ(k.kickVector.x, 6.0f);
    EXPECT_FLOAT_EQ(k.kickVector.y, -8.0f);
    EXPECT_TRUE(body.requests.empty());
}

TEST(KinematicKnockbackTest, PushFadesLinearlyToNothingThenReverses) {
    // The table below is worked out for 0.3 s, so a changed constant stops the test here with a
    // clear cause.
    ASSERT_FLOAT_EQ(Constants::KICK_TIME_TO_FINISH, 0.3f);
    struct Step {
        float step;
        float expectedDx;
    };
    // kickVector.x = 10: displacement = 10 * (1 - kickTime / 0.3) * step.
    const Step steps[] = {
        {0.15f, 10 * 0.5f * 0.15f},
        {0.15f, 0.0f},                // 0.3 s in: no push left
        {0.15f, 10 * -0.5f * 0.15f},  // the caller should have stopped by now
    };
    FakeBody body({0, 0});
    Kinematic k;
    k.StartKicking(body, {1, 0, 0}, 10.0f);

    float x = 0;
    for (const auto& s : steps) {
        // Kick adds the step to kickTime before it works out the push. The first step therefore
        // uses 0.15 / 0.3 = 0.5 and moves 10 * 0.5 * 0.15 = 0.75, not the full 1.5.
        k.Kick(body, s.step);
        x += s.expectedDx;
        EXPECT_NEAR(body.GetPosition().x, x, 1e-5f);
        EXPECT_NEAR(body.GetPosition().y, 0.0f, 1e-6f);
        // The body moves at once, so position matches the running sum: 0.75, 0.75, then back to 0.
        ExpectVectorNear(k.position, {x, 0, 0});
    }
    EXPECT_NEAR(k.kickTime, 0.45f, 1e-6f);
}

TEST(KinematicKnockbackTest, ZeroStepOnlyReadsTheBodyPosition) {
    FakeBody body({4, -2});
    Kinematic k;
    k.StartKicking(body, {1, 1, 0}, 3.0f);

    k.Kick(body, 0.0f);

    ExpectVectorNear(k.position, {4, -2, 0});
    // A zero step still sends a request, for the place where the body already is.
    ASSERT_EQ(body.requests.size(), 1u);
    EXPECT_NEAR(body.requests[0].x, 4.0f, 1e-6f);
}

}  // namespace
}  // namespace BrindleMark
