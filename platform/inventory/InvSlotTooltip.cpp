#include "platform/inventory/InvSlotTooltip.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

void InvSlotTooltip::ShowFor(const InvItemInfo& itemInfo) {
    shown_ = !itemInfo.IsNone();
    gameObject().SetActive(shown_);
}

void InvSlotTooltip::ForceHide() {
    shown_ = false;
    gameObject().SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(InvSlotTooltip)

}  // namespace engine
