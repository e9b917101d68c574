/*
 * Points an action at one container slot. SetViewSlot stores the target unchecked; CanInvoke tests
 * it against the container's current slot count, so an index now out of range is refused.
 */
#include "platform/inventory/InvItemAction.h"

#include "platform/inventory/InvItemViewSlotContainer.h"

namespace engine {

void InvItemViewSlotsContainerItemAction::SetViewSlot(InvItemViewSlotContainer* container, int32_t slotIndex) {
    container_ = container;
    slotIndex_ = slotIndex;
}

bool InvItemViewSlotsContainerItemAction::CanInvoke(const InvItemInfo& itemInfo, GameObject* /*itemUser*/) const {
    const InvItemViewSlotContainer* container = container_.get();
    return container && slotIndex_ >= 0 && slotIndex_ < container->SlotCount() && !itemInfo.IsNone();
}

}  // namespace engine
