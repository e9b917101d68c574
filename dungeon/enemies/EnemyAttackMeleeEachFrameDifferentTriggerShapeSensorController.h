#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "platform/engine/Math.h"

namespace BrindleMark::NPC::Enemies {

struct Points {
    std::vector<engine::Vector2> points;
};

// One facing's hit-box: a sensor whose polygon takes a new outline at every attack frame.
struct TriggerSensorColliderPoints {
    Direction dir = Direction::None;
    engine::Ref<Utils::TriggerSensor> sensor;
    // Index = attack frame.
    std::vector<Points> poligonColliderPoints;
};

// Melee hit-boxes that change shape frame by frame: every hit-box is shown during a strike, and
// those of the strike's facing are reshaped for the frame; the others keep their last outline.
class EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController : public EnemyAttackSensorController {
public:
    // "triggersAndInfo": [{"dir": "Down", "sensor": path, "poligonColliderPoints": [{"points":
    // [[x, y], ...]}]}].
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    void HandleAttackAnimationStart(Direction dir, int32_t frame) override;
    void HandleAttackAnimationStop() override;
    void DamageDone() override { HandleAttackAnimationStop(); }

    std::vector<TriggerSensorColliderPoints> triggersAndInfo;
};

}  // namespace BrindleMark::NPC::Enemies
