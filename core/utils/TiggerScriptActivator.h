#pragma once

#include "core/utils/ITriggerListener.h"
#include "core/utils/TriggerSensor.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Utils {

// Switches a script on while the player stands in a sensor's trigger, off when the player leaves.
class TiggerScriptActivator : public engine::Component, public ITriggerListener {
public:
    // "behavior": the object whose first component (other than this one) is switched;
    // "sensor": the object with the TriggerSensor.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    void SetBehavior(engine::Component* behavior) { behavior_ = behavior; }
    void SetSensor(TriggerSensor* sensor) { sensor_ = sensor; }
    engine::Component* behavior() const { return behavior_.get(); }

    void OnSensorTriggerEnter2D(TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(TriggerSensor& sensor, engine::Collider2D& collider) override;

private:
    engine::Ref<engine::Component> behavior_;
    engine::Ref<TriggerSensor> sensor_;
    engine::Ref<engine::GameObject> behaviorObject_;
};

}  // namespace BrindleMark::Utils
