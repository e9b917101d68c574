#include "core/utils/TriggerSensor.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace BrindleMark::Utils {

void TriggerSensor::Configure(const engine::ConfigNode& fields) {
    checkTag_ = fields.String("checkTag");
    fields.Reference("listener", listenerObject_);
}

void TriggerSensor::Init(ITriggerListener* listener, std::string tag) {
    listener_ = listener;
    checkTag_ = std::move(tag);
}

engine::Collider2D* TriggerSensor::GetCollider() const {
    return GetComponent<engine::Collider2D>();
}

void TriggerSensor::Awake() {
    if (!listener_ && listenerObject_) listener_ = listenerObject_->GetComponent<ITriggerListener>();
}

bool TriggerSensor::ReportsContactWith(const engine::GameObject& other) const {
    return !checkTag_.empty() && other.CompareTag(checkTag_) && listener_;
}

void TriggerSensor::OnTriggerEnter2D(engine::Collider2D& other) {
    if (ReportsContactWith(other.gameObject())) listener_->OnSensorTriggerEnter2D(*this, other);
}

void TriggerSensor::OnTriggerExit2D(engine::Collider2D& other) {
    if (ReportsContactWith(other.gameObject())) listener_->OnSensorTriggerExit2D(*this, other);
}

HOLLOWMERE_REGISTER_COMPONENT(TriggerSensor)

}  // namespace BrindleMark::Utils
