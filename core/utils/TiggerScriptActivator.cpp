#include "core/utils/TiggerScriptActivator.h"

#include "core/constants/Tags.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Utils {

void TiggerScriptActivator::Configure(const engine::ConfigNode& fields) {
    fields.Reference("behavior", behaviorObject_);
    fields.Reference("sensor", sensor_);
}

void TiggerScriptActivator::Awake() {
    if (!behavior_ && behaviorObject_) {
        for (const auto& c : behaviorObject_->components())
            if (c.get() != this && c->IsAlive()) {
                behavior_ = c.get();
                break;
            }
        if (!behavior_)
            engine::Log::Error("TiggerScriptActivator on " + gameObject().name() + ": no behavior to switch");
    }
    if (behavior_) behavior_->SetEnabled(false);
    if (sensor_) sensor_->Init(this, std::string(Tags::Player));
}

void TiggerScriptActivator::OnSensorTriggerEnter2D(TriggerSensor&, engine::Collider2D&) {
    if (behavior_) behavior_->SetEnabled(true);
}

void TiggerScriptActivator::OnSensorTriggerExit2D(TriggerSensor&, engine::Collider2D&) {
    if (behavior_) behavior_->SetEnabled(false);
}

HOLLOWMERE_REGISTER_COMPONENT(TiggerScriptActivator)

}  // namespace BrindleMark::Utils
