#pragma once

#include "core/steering/ISteeringBody2D.h"
#include "core/steering/SteeringOutput.h"
#include "platform/engine/Math.h"

namespace BrindleMark {

// The movement state of one character or target point. Behaviours and other
// characters' separation lists refer to it, so users hold it by shared_ptr.
class Kinematic {
public:
    engine::Vector3 position;
    float orientation = 0.0f;  // in whatever unit the user keeps
    engine::Vector3 velocity;
    float rotation = 0.0f;
    float maxSpeed = 1.0f;
    engine::Vector2 kickVector;
    float kickTime = 0.0f;

    // Movement step of a character with a body; orientation is not advanced.
    void Update(ISteeringBody2D& body, const SteeringOutput& steering, float timeStep);
    // Movement step of a body-less character: moves with the old velocity, then accelerates.
    void Update(const SteeringOutput& steering, float time);

    void Teleport(const engine::Vector3& newPosition, float newOrientation);

    // The body takes part only so that the call reads like Kick; starting moves nothing.
    void StartKicking(ISteeringBody2D& body, const engine::Vector3& direction, float kickback);
    // One knock-back step; the push fades to nothing KICK_TIME_TO_FINISH after the start
    // and reverses after that, so the caller ends the knock-back in time.
    void Kick(ISteeringBody2D& body, float timeStep);

private:
    void ClampVelocityToMaxSpeed();
    void MoveBodyBy(ISteeringBody2D& body, const engine::Vector2& displacement);
};

}  // namespace BrindleMark
