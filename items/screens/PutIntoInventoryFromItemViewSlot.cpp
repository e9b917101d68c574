#include "items/screens/PutIntoInventoryFromItemViewSlot.h"

#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemTransfer.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/inventory/InvLockedChest.h"
#include "platform/inventory/StorageMenu.h"

void PutIntoInventoryFromItemViewSlot::Configure(const engine::ConfigNode& fields) {
    inventoryPath_ = fields.String("inventory");
    gridPath_ = fields.String("inventoryGrid");
}

void PutIntoInventoryFromItemViewSlot::Start() {
    itemViewSlot_ = GetComponent<engine::InvItemViewSlot>();
    engine::InvItemViewSlot* slot = itemViewSlot_.get();
    if (!slot) {
        engine::Log::Error("PutIntoInventoryFromItemViewSlot on '" + gameObject().name() + "' stands on no item slot");
        return;
    }
    allowClick = true;
    slot->OnBeginDragging.Add([this](engine::InvItemViewSlot&) { allowClick = false; });
    slot->OnEndDragging.Add([this](engine::InvItemViewSlot&) { allowClick = true; });
    slot->OnClick.Add([this](engine::InvItemViewSlot&) { Clicked(); });
}

engine::InvInventoryGrid* PutIntoInventoryFromItemViewSlot::TargetGrid() {
    if (!inventoryGrid_ && !gridPath_.empty())
        if (engine::GameObject* object = engine::GameObject::Find(gridPath_))
            inventoryGrid_ = object->GetComponent<engine::InvInventoryGrid>();
    return inventoryGrid_.get();
}

engine::InvInventory* PutIntoInventoryFromItemViewSlot::TargetInventory() {
    if (!inventory_ && !inventoryPath_.empty())
        if (engine::GameObject* object = engine::GameObject::Find(inventoryPath_))
            inventory_ = object->GetComponent<engine::InvInventory>();
    if (engine::InvInventory* inventory = inventory_.get()) return inventory;
    engine::InvInventoryGrid* grid = TargetGrid();
    return grid ? grid->Inventory() : nullptr;
}

void PutIntoInventoryFromItemViewSlot::Clicked() {
    engine::InvItemViewSlot* slot = itemViewSlot_.get();
    if (!allowClick || !slot) return;
    const engine::InvItemInfo info = slot->ItemInfo();
    engine::InvInventory* from = info.Inventory();
    engine::InvInventory* to = TargetInventory();
    if (info.IsNone() || !from || !to) return;
    const engine::InvItemInfo moved = engine::InvMoveItem(*from, info, *to);
    if (moved.IsNone()) return;
    // A confirm press that moved the stack must not also answer the screen's picker.
    engine::InvConfirmCancelPanel* picker = nullptr;
    if (auto* storage = GetComponentInParent<engine::StorageMenu>()) picker = storage->m_QuantityPickerPanel.get();
    if (auto* chest = GetComponentInParent<engine::InvChestMenu>()) picker = chest->m_QuantityPickerPanel.get();
    if (picker) picker->MarkConfirmUsedThisFrame();
    if (engine::InvInventoryGrid* grid = TargetGrid()) grid->Draw();
    engine::Log::Info(
        engine::Concat("Moved ", moved.Amount(), " ", moved.Item()->name(), " into ", to->gameObject().name()));
}

HOLLOWMERE_REGISTER_COMPONENT(PutIntoInventoryFromItemViewSlot)
