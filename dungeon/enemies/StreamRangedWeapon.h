#pragma once

#include "dungeon/enemies/RangedWeapon.h"

namespace BrindleMark::NPC::Enemies::Weapons {

// A stationary stream (a breath, a jet) placed by its controller. After touching the player its
// sensor stays off for MIN_TIME_TO_DEAL_DAMAGE seconds of game time.
class StreamRangedWeapon : public RangedWeapon {
public:
    static constexpr float MIN_TIME_TO_DEAL_DAMAGE = 0.3f;

    void Init(IAttackRangeSensorController* controller, Utils::ITriggerListener* triggerListener,
              engine::Vector2 direction, const std::string& attackTag) override;
    void FixedUpdate() override;
    // Switches the sensor off after a touch, until the re-arm time has passed.
    virtual void Reset();

    float LastTimeDamageDealt() const { return lastTimeDamageDealt; }

protected:
    float lastTimeDamageDealt = 0;
};

}  // namespace BrindleMark::NPC::Enemies::Weapons
