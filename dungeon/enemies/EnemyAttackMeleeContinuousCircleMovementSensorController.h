#pragma once

#include <cstdint>
#include <vector>

#include "core/audio/SoundName.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "platform/engine/Math.h"

namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine

namespace BrindleMark::NPC::Enemies {

// One beam: a line from a centre beside the enemy to a sensor at its end, sweeping round.
struct MovingTriggerSensor {
    engine::Ref<Utils::TriggerSensor> sensor;
    engine::Ref<Utils::TriggerSensor> sensorLine;
    engine::Ref<engine::LineRenderer> line;
    float radius = 1;
    // Angle units a second; the angle is read as radians where it places the beam.
    float rotationSpeed = 1;
    float currentAngle = 0;
    engine::Vector3 startPos;
};

// Beams that start at a random angle with a strike's first attack event and sweep round for as
// long as the animator's "isAttacking" holds, past the strike's last event; a dealt hit plays
// the impact sound and leaves them sweeping.
class EnemyAttackMeleeContinuousCircleMovementSensorController : public EnemyAttackSensorController {
public:
    // "movingSensors": [{"sensor", "sensorLine", "line" (paths), "radius", "rotationSpeed"}];
    // "dirDownCenterOfCircle", "...Up...", "...Right...", "...Left..."; "soundOnImpact";
    // reference "botAnimator", unnamed the animator of the enemy.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void HandleAttackAnimationStart(Direction dir, int32_t frame) override;
    void HandleAttackAnimationStop() override;
    void DamageDone() override;

    bool MovementNotStarted() const { return movementNotStarted; }

    std::vector<MovingTriggerSensor> movingSensors;
    engine::Vector2 dirDownCenterOfCircle;
    engine::Vector2 dirUpCenterOfCircle;
    engine::Vector2 dirRightCenterOfCircle;
    engine::Vector2 dirLeftCenterOfCircle;
    engine::Ref<engine::Animator> botAnimator;
    SoundName soundOnImpact = SoundName::None;

private:
    void UpdateSensor(MovingTriggerSensor& moving, float step);
    bool Attacking() const;

    bool movementNotStarted = true;
};

}  // namespace BrindleMark::NPC::Enemies
