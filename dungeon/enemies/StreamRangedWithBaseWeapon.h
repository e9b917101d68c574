#pragma once

#include "dungeon/enemies/StreamRangedWeapon.h"

namespace BrindleMark::NPC::Enemies::Weapons {

// A stream with a second sensor at its base, placed by the stream's facing.
class StreamRangedWithBaseWeapon : public StreamRangedWeapon {
public:
    static constexpr float MIN_TIME_TO_DEAL_DAMAGE = 0.3f;

    // Those of RangedWeapon; reference "sensorBase"; "triggerSensorOffsetDown", "...Up",
    // "...Left", "...Right" (the base sensor's local position for each facing).
    void Configure(const engine::ConfigNode& fields) override;
    void Init(IAttackRangeSensorController* controller, Utils::ITriggerListener* triggerListener,
              engine::Vector2 direction, const std::string& attackTag) override;
    void FixedUpdate() override;
    void Reset() override;

    engine::Ref<Utils::TriggerSensor> sensorBase;
    engine::Vector2 triggerSensorOffsetDown;
    engine::Vector2 triggerSensorOffsetUp;
    engine::Vector2 triggerSensorOffsetLeft;
    engine::Vector2 triggerSensorOffsetRight;
};

}  // namespace BrindleMark::NPC::Enemies::Weapons
