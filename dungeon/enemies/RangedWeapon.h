#pragma once

#include <string>

#include "core/utils/InterfaceRef.h"
#include "dungeon/enemies/IAttackRangeSensorController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Utils {
class ITriggerListener;
class TriggerSensor;
}  // namespace BrindleMark::Utils

namespace BrindleMark::NPC::Enemies::Weapons {

// A pooled enemy projectile: its sensor reports the player to the controller that fired it,
// and after its life time it hands itself back to that controller.
class RangedWeapon : public engine::Component {
public:
    // "ttl" (seconds); reference "sensor", unnamed the one on this object.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // Called by the controller right after acquiring the projectile.
    virtual void Init(IAttackRangeSensorController* controller, Utils::ITriggerListener* triggerListener,
                      engine::Vector2 direction, const std::string& attackTag);
    // The life time: a projectile past it is handed back at the step after it ran out.
    void FixedUpdate() override;

    IAttackRangeSensorController* Controller() const { return controller.get(); }
    float TtlCurrent() const { return ttlCurrent; }
    engine::Vector2 Direction() const { return direction; }

    float ttl = 1.0f;
    engine::Ref<Utils::TriggerSensor> sensor;

protected:
    // Hands this projectile back to its controller; nothing when the controller is gone.
    void HandBack();

    float ttlCurrent = 0;
    engine::Vector2 direction;
    Utils::InterfaceRef<IAttackRangeSensorController> controller;
};

}  // namespace BrindleMark::NPC::Enemies::Weapons
