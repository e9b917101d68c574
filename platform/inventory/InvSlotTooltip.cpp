#include "platform/inventory/InvSlotTooltip.h"

#include <vector>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvItemDescription.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/ui/EventSystem.h"

namespace engine {

void InvSlotTooltip::Configure(const ConfigNode& fields) {
    fields.Reference("panel", panel_);
    fields.Reference("description", description_);
    offset_ = fields.Vec2("offset");
}

GameObject& InvSlotTooltip::Panel() {
    return panel_ ? *panel_ : gameObject();
}

InvItemDescription* InvSlotTooltip::Description() {
    if (!description_) description_ = Panel().GetComponentInChildren<InvItemDescription>(true);
    return description_.get();
}

InvItemViewSlot* InvSlotTooltip::SlotInFocus() {
    const InputMapper& input = InputMapper::Get();
    if (input.GetLastActiveControllerType() == ControllerType::Joystick) {
        GameObject* selected = ui::EventSystem::current().currentSelectedGameObject();
        return selected && selected->activeInHierarchy() ? selected->GetComponent<InvItemViewSlot>() : nullptr;
    }
    // A ray cast visits every graphic: a pointer that has not moved is not cast again each frame.
    const Vector2 at = input.mousePosition();
    const bool still = pointerLooked_ && at == pointerAt_;
    if (still && pointerSlot_ && pointerSlot_->gameObject().activeInHierarchy()) return pointerSlot_.get();
    if (still && !pointerSlot_ && ++framesSinceLook_ < kFramesBetweenLooks) return nullptr;
    pointerAt_ = at;
    pointerLooked_ = true;
    framesSinceLook_ = 0;
    pointerSlot_ = nullptr;
    std::vector<ui::RaycastResult> hits;
    ui::EventSystem::current().RaycastAll(at, hits);
    for (const ui::RaycastResult& hit : hits)
        if (GameObject* object = hit.gameObject.get()) {
            pointerSlot_ = object->GetComponentInParent<InvItemViewSlot>();
            break;
        }
    return pointerSlot_.get();
}

void InvSlotTooltip::Update() {
    const InvItemViewSlot* slot = SlotInFocus();
    if (!slot || slot->ItemInfo().IsNone()) {
        if (shown_ || Panel().activeSelf()) ForceHide();  // also a panel authored as shown
        return;
    }
    if (!shown_ || !(slot->ItemInfo() == shownItem_)) ShowFor(slot->ItemInfo());
    if (shown_) {
        const Vector3 at = slot->transform().position();
        Panel().transform().SetPosition({at.x + offset_.x, at.y + offset_.y, at.z});
    }
}

void InvSlotTooltip::ShowFor(const InvItemInfo& itemInfo) {
    shown_ = !itemInfo.IsNone();
    shownItem_ = shown_ ? itemInfo : InvItemInfo::None();
    Panel().SetActive(shown_);
    InvItemDescription* description = Description();
    if (!description) return;
    if (shown_)
        description->SetValue(itemInfo);
    else
        description->Clear();
}

void InvSlotTooltip::ForceHide() {
    shown_ = false;
    shownItem_ = InvItemInfo::None();
    Panel().SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(InvSlotTooltip)

}  // namespace engine
