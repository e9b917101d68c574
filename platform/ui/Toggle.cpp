#include "platform/ui/Toggle.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

void Toggle::Configure(const ConfigNode& fields) {
    Selectable::Configure(fields);
    isOn_ = fields.Bool("isOn", false);
    fields.Reference("graphic", graphic_);
}

void Toggle::Start() {
    ShowMark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowMark();
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void Toggle::ShowMark() {
    if (graphic_) graphic_->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::Button::Left) return;
    if (IsActive() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsActive() && IsInteractable()) SetIsOn(!isOn_);
}

HOLLOWMERE_REGISTER_COMPONENT(Toggle)

}  // namespace engine::ui
