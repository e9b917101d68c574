/*
 * Shared helpers for the steering tests: a component-wise vector comparison, a factory for
 * Kinematic objects and a behaviour with a constant output. The functions are inline because
 * several test files include this header.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/steering/Kinematic.h"
#include "core/steering/SteeringBehaviour.h"
#include "platform/engine/Math.h"

namespace BrindleMark::steering_test {

inline constexpr float kTolerance = 1e-5f;

// Uses EXPECT, so all three components are reported. Failures point into this function, so callers
// with tables add a SCOPED_TRACE to name the case.
inline void ExpectVectorNear(const engine::Vector3& actual, const engine::Vector3& expected,
                             float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline std::shared_ptr<Kinematic> MakeKinematic(const engine::Vector3& position, const engine::Vector3& velocity = {}) {
    auto k = std::make_shared<Kinematic>();
    k->position = position;
    k->velocity = velocity;
    return k;
}

// A behaviour that always wants the same output.
class FixedSteering : public SteeringBehaviour {
public:
    explicit FixedSteering(SteeringOutput output) : output_(output) {}
    // Needs neither character nor target, so blends can be tested without any motion state.
    SteeringOutput GetSteering() const override { return output_; }

private:
    SteeringOutput output_;
};

inline std::shared_ptr<FixedSteering> Fixed(const engine::Vector3& linear, float angular = 0.0f) {
    return std::make_shared<FixedSteering>(SteeringOutput{linear, angular});
}

}  // namespace BrindleMark::steering_test
