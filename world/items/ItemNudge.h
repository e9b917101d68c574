#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

// A plant that sways when the player walks through it: its first child rocks about z and
// comes back to where it started.
class ItemNudge : public engine::Component {
public:
    static constexpr float kStepDegrees = 2.0f;
    static constexpr float kStepSeconds = 0.04f;

    bool isAnimating() const { return isAnimating_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDisable() override;

private:
    void StartSway(bool counterClockwise);
    // One rocking: 4 steps one way, 5 back, 1 forward again (net 0).
    engine::Routine Sway(float direction);
    void Step(float degrees);

    engine::WaitForSeconds pause{kStepSeconds};
    bool isAnimating_ = false;
    engine::Vector3 startAngles_;
};
