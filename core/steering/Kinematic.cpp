#include "core/steering/Kinematic.h"

#include <cmath>

#include "core/constants/Constants.h"
#include "core/steering/SteeringMath.h"

namespace BrindleMark {

void Kinematic::Update(ISteeringBody2D& body, const SteeringOutput& steering, float timeStep) {
    velocity += steering.linear * timeStep;
    rotation += steering.angular * timeStep;
    ClampVelocityToMaxSpeed();
    // A broken acceleration must not carry the body off to nowhere.
    if (std::isnan(velocity.x) || std::isnan(velocity.y)) velocity = engine::Vector3::zero();
    MoveBodyBy(body, engine::Vector2{velocity.x, velocity.y} * timeStep);
}

void Kinematic::Update(const SteeringOutput& steering, float time) {
    position += velocity * time;
    orientation += rotation * time;
    velocity += steering.linear * time;
    rotation += steering.angular * time;
    ClampVelocityToMaxSpeed();
}

void Kinematic::Teleport(const engine::Vector3& newPosition, float newOrientation) {
    position = newPosition;
    orientation = newOrientation;
    velocity = engine::Vector3::zero();
}

void Kinematic::StartKicking(ISteeringBody2D& /*body*/, const engine::Vector3& direction, float kickback) {
    kickTime = 0.0f;
    kickVector = engine::Vector2{direction.x * kickback, direction.y * kickback};
}

void Kinematic::Kick(ISteeringBody2D& body, float timeStep) {
    kickTime += timeStep;
    const float fade = 1.0f - kickTime / Constants::KICK_TIME_TO_FINISH;
    MoveBodyBy(body, kickVector * fade * timeStep);
}

void Kinematic::ClampVelocityToMaxSpeed() {
    velocity = SteeringMath::ClampLength(velocity, maxSpeed);
}

void Kinematic::MoveBodyBy(ISteeringBody2D& body, const engine::Vector2& displacement) {
    body.MovePosition(body.GetPosition() + displacement);
    const engine::Vector2 now = body.GetPosition();
    position = engine::Vector3{now.x, now.y, 0.0f};
}

}  // namespace BrindleMark
