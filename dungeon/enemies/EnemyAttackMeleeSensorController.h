#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "platform/engine/Math.h"

namespace BrindleMark::NPC::Enemies {

// Where one hit-box stands at one attack frame, for each facing (local to the enemy).
struct FrameAndPosition {
    engine::Vector2 downDirectionTriggerSensorPosition;
    engine::Vector2 upDirectionTriggerSensorPosition;
    engine::Vector2 rightDirectionTriggerSensorPosition;
    engine::Vector2 leftDirectionTriggerSensorPosition;

    // Up, Down and Right by their values, Left for anything else.
    engine::Vector2 For(Direction dir) const;
};

struct TriggerSensorAttackInfo {
    engine::Ref<Utils::TriggerSensor> sensor;
    // Index = attack frame.
    std::vector<FrameAndPosition> frameAndPositions;
};

// Hit-boxes placed frame by frame around the enemy during a strike, hidden between strikes and
// after the strike hurt.
class EnemyAttackMeleeSensorController : public EnemyAttackSensorController {
public:
    // "triggersAndInfo": [{"sensor": path, "frameAndPositions": [{"downDirectionTriggerSensorPosition":
    // [x, y], "up...", "right...", "left..."}]}].
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    void HandleAttackAnimationStart(Direction dir, int32_t frame) override;
    void HandleAttackAnimationStop() override;
    void DamageDone() override { HandleAttackAnimationStop(); }

    // The table index for an attack frame over tables of these lengths: the frame when at least
    // one table holds it, otherwise 0. Each table too short for the frame is warned about.
    static size_t FrameIndex(int32_t frame, const std::vector<size_t>& tableLengths);

    std::vector<TriggerSensorAttackInfo> triggersAndInfo;
};

}  // namespace BrindleMark::NPC::Enemies
