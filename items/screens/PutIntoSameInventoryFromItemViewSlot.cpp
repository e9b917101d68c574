#include "items/screens/PutIntoSameInventoryFromItemViewSlot.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvItemViewSlot.h"

void PutIntoSameInventoryFromItemViewSlot::Configure(const engine::ConfigNode& fields) {
    inventoryPath_ = fields.String("inventory");
    gridPath_ = fields.String("inventoryGrid");
}

void PutIntoSameInventoryFromItemViewSlot::Start() {
    itemViewSlot_ = GetComponent<engine::InvItemViewSlot>();
    engine::InvItemViewSlot* slot = itemViewSlot_.get();
    if (!slot) return;
    slot->OnBeginDragging.Add([this](engine::InvItemViewSlot&) { allowClick = false; });
    slot->OnEndDragging.Add([this](engine::InvItemViewSlot&) { allowClick = true; });
    slot->OnClick.Add([this](engine::InvItemViewSlot&) { Clicked(); });
}

engine::InvInventory* PutIntoSameInventoryFromItemViewSlot::Inventory() {
    if (!inventory_ && !inventoryPath_.empty())
        if (engine::GameObject* object = engine::GameObject::Find(inventoryPath_))
            inventory_ = object->GetComponent<engine::InvInventory>();
    return inventory_.get();
}

engine::InvInventoryGrid* PutIntoSameInventoryFromItemViewSlot::Grid() {
    if (!inventoryGrid_ && !gridPath_.empty())
        if (engine::GameObject* object = engine::GameObject::Find(gridPath_))
            inventoryGrid_ = object->GetComponent<engine::InvInventoryGrid>();
    return inventoryGrid_.get();
}

void PutIntoSameInventoryFromItemViewSlot::Clicked() {
    engine::InvItemViewSlot* slot = itemViewSlot_.get();
    if (!allowClick || !slot) return;
    const engine::InvItemInfo info = slot->ItemInfo();
    engine::InvInventory* inventory = Inventory();
    if (!inventory) inventory = info.Inventory();
    if (info.IsNone() || !info.Inventory() || !inventory) return;
    engine::InvInventoryGrid* grid = Grid();
    const std::shared_ptr<engine::InvItemStack> stack = info.ItemStackShared();
    const int32_t index = grid && stack ? grid->IndexOf(*stack) : -1;
    const engine::InvItemCollection* collection = info.ItemCollection();
    const bool equipped = collection && collection->Purpose() == engine::InvItemCollectionPurpose::Equipped;
    engine::InvEventBus::ExecuteGlobal(equipped ? engine::InvEventNames::Inventory_OnItemSetDeselected_ItemInfo
                                                : engine::InvEventNames::Inventory_OnItemSetSelected_ItemInfo,
                                       info);
    engine::InvItemCollection* from = nullptr;
    for (const auto& c : inventory->ItemCollections())
        if (c->Purpose() == engine::InvItemCollectionPurpose::Equipped) from = c.get();
    engine::InvItemCollection* to = inventory->MainItemCollection();
    if (!from || !to) return;
    const engine::InvItemInfo given = from->GiveItem(info, *to);
    if (!given.IsNone() && grid && index >= 0)
        if (const std::shared_ptr<engine::InvItemStack> placed = given.ItemStackShared())
            grid->Indexer().SetStackIndex(placed, index);
    if (grid) grid->Draw();
}

HOLLOWMERE_REGISTER_COMPONENT(PutIntoSameInventoryFromItemViewSlot)
