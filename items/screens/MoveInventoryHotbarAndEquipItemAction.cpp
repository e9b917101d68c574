/*
 * Offers an item action that hands the chosen slot over to the move cursor bound to the same
 * container. The cursor is found by searching the container's bindings by type, and its absence
 * makes the action unavailable. Invoke only starts the move; the cursor finishes it later.
 */
#include "items/screens/MoveInventoryHotbarAndEquipItemAction.h"

#include "items/screens/MultiItemViewSlotMoveCursor.h"
#include "platform/inventory/InvItemActionRegistry.h"
#include "platform/inventory/InvItemViewSlotContainer.h"

namespace {

// The move cursor bound to the container.
MultiItemViewSlotMoveCursor* CursorOf(const engine::InvItemViewSlotContainer* container) {
    // The first binding of the right type wins; a null container gives null.
    if (container)
        for (const engine::Ref<engine::InvSlotContainerBinding>& binding : container->Bindings())
            if (auto* cursor = dynamic_cast<MultiItemViewSlotMoveCursor*>(binding.get())) return cursor;
    return nullptr;
}

}  // namespace

bool MoveInventoryHotbarAndEquipItemAction::CanInvoke(const engine::InvItemInfo& itemInfo,
                                                      engine::GameObject* itemUser) const {
    return InvItemViewSlotsContainerItemAction::CanInvoke(itemInfo, itemUser) && CursorOf(Container());
}

bool MoveInventoryHotbarAndEquipItemAction::Invoke(const engine::InvItemInfo& itemInfo, engine::GameObject* itemUser) {
    // This check also guarantees that CursorOf below returns a cursor.
    if (!CanInvoke(itemInfo, itemUser)) return false;
    CursorOf(Container())->StartMove(SlotIndex());
    return true;
}

HOLLOWMERE_REGISTER_ITEM_ACTION(MoveInventoryHotbarAndEquipItemAction)
