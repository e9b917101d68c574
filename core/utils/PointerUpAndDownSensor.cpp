#include "core/utils/PointerUpAndDownSensor.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Utils {

void PointerUpAndDownSensor::Init(IPointerUpAndDownListener* listener) {
    listener_ = listener;
    SetTargetGraphic(GetComponent<engine::ui::Image>());
}

void PointerUpAndDownSensor::Tint(const engine::Color& color) const {
    if (engine::ui::Graphic* graphic = targetGraphic()) graphic->SetColor(color);
}

void PointerUpAndDownSensor::OnSelect(engine::ui::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    Tint(kSelectedTint);
    if (auto* l = listener_.get()) l->OnSelect(*this);
}

void PointerUpAndDownSensor::OnDeselect(engine::ui::BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    Tint(kDeselectedTint);
}

void PointerUpAndDownSensor::OnPointerDown(engine::ui::PointerEventData&) {
    clicked_ = true;
    if (auto* l = listener_.get()) l->OnPointerDown(*this);
}

void PointerUpAndDownSensor::OnPointerUp(engine::ui::PointerEventData&) {
    EndPress();
}

void PointerUpAndDownSensor::OnPointerExit(engine::ui::PointerEventData&) {
    EndPress();
}

void PointerUpAndDownSensor::EndPress() {
    if (!clicked_) return;
    clicked_ = false;
    if (auto* l = listener_.get()) l->OnPointerUp(*this);
}

void PointerUpAndDownSensor::OnPointerClick(engine::ui::PointerEventData&) {
    engine::Log::Info(gameObject().name());
}

HOLLOWMERE_REGISTER_COMPONENT(PointerUpAndDownSensor)

}  // namespace BrindleMark::Utils
