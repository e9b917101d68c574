#pragma once

#include "platform/inventory/InvItemAction.h"

namespace engine {
class InvInventory;
}

// "Put Item On Cooking Plate": one unit of the item goes onto the open cooking station's plate,
// into the slot the plate names for it; what lay there goes back to the item's inventory.
class PutItemOnCookingPlateItemAction : public engine::InvItemAction {
public:
    PutItemOnCookingPlateItemAction() { SetName("Put Item On Cooking Plate Item Action"); }

    // The item lies in an inventory and a cooking station's screen holds a plate.
    bool CanInvoke(const engine::InvItemInfo& itemInfo, engine::GameObject* itemUser) const override;
    // Nothing moves when the plate has no slot for the item, is no slot collection, or cannot
    // take the item even after its slot was cleared; nothing is lost then.
    bool Invoke(const engine::InvItemInfo& itemInfo, engine::GameObject* itemUser) override;

    bool m_MoveFromFirstToSecond = false;

private:
    static engine::InvInventory* CookingInventory();
};
