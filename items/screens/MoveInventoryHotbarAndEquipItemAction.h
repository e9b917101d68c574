#pragma once

#include "platform/inventory/InvItemAction.h"

// "Move" on the inventory screen's action panel: starts the gamepad's move cursor at the slot.
class MoveInventoryHotbarAndEquipItemAction : public engine::InvItemViewSlotsContainerItemAction {
public:
    MoveInventoryHotbarAndEquipItemAction() { SetName("Move"); }
    // The container-bound checks pass and the container carries the move cursor.
    bool CanInvoke(const engine::InvItemInfo& itemInfo, engine::GameObject* itemUser) const override;
    bool Invoke(const engine::InvItemInfo& itemInfo, engine::GameObject* itemUser) override;
};
