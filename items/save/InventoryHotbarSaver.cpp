/*
 * Records which item each hotbar slot shows and rebuilds the slots on load, then takes an equipped
 * item in hand again. Slots store item IDs, not stacks, so a load looks each ID up in the registry
 * and then searches the hotbar's inventory for a stack of that item. The inventory therefore has
 * to be restored first. An ID that no longer resolves gets a second chance through the item
 * saver's mapping from old to new IDs.
 */
#include "items/save/InventoryHotbarSaver.h"

#include "items/save/InventorySystemManagerItemSaver.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

void InventoryHotbarSaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("hotbar", hotbar);
}

engine::InvHotbar* InventoryHotbarSaver::FindHotbar() {
    // The search runs only while no hotbar is set; the result is kept for later calls.
    if (!hotbar) hotbar = engine::FindObjectOfType<engine::InvHotbar>();
    return hotbar.get();
}

// Prefers the assigned saver over the shared instance. The result can be null, which LoadData
// checks before asking for a new ID.
InventorySystemManagerItemSaver* InventoryHotbarSaver::ItemSaver() const {
    return inventorySystemManagerItemSaver ? inventorySystemManagerItemSaver.get()
                                           : InventorySystemManagerItemSaver::Instance();
}

std::optional<engine::InvSerializationRecord> InventoryHotbarSaver::GetSaveData() {
    engine::InvHotbar* bar = FindHotbar();
    if (!bar) return std::nullopt;
    ItemsSaveData data;
    for (int32_t i = 0; i < bar->SlotCount(); ++i) {
        const engine::InvItemInfo shown = bar->GetItemAt(i);
        // Empty slots are written too, so that a record's position in the list is its slot number.
        data.slots.push_back(shown.IsNone() ? SlotID{} : SlotID{shown.Item()->ID(), true});
    }
    return engine::inv::Wrap(data);
}

void InventoryHotbarSaver::LoadData(const engine::InvSerializationRecord& payload) {
    engine::InvHotbar* bar = FindHotbar();
    if (!bar) return;
    ItemsSaveData data;
    // Decoded before the loop below clears any slot, so an unreadable record changes nothing.
    if (const auto read = engine::inv::Unwrap(payload, data); !read) {
        engine::Log::Error("Loading " + ISaveableName() + ": the hotbar record is not readable (" + read.error +
                           "); the hotbar keeps its slots");
        return;
    }
    const InventorySystemManagerItemSaver* saver = ItemSaver();
    for (int32_t i = 0; i < bar->SlotCount(); ++i) {
        // Each slot is cleared even when nothing is saved for it, so what it showed before the
        // load does not linger.
        if (!bar->GetItemAt(i).IsNone()) bar->RemoveItemAt(i);
        // The saved list may be shorter than the bar: with 8 records and 10 slots, slots 8 and 9
        // end up empty. Records beyond the bar's last slot are ignored.
        if (static_cast<size_t>(i) >= data.slots.size() || !data.slots[i].hasItemId) continue;
        const uint32_t id = data.slots[i].id;
        if (std::shared_ptr<engine::InvItem> item = engine::InvRegistry::GetItem(id)) {
            AddToSlot(item, i, id);
        } else if (saver) {
            // The new ID must resolve as well; if either lookup fails, the slot stays empty
            // without a warning.
            if (const auto [found, newID] = saver->TryToGetNewIDForBrokenItemsOnLoad(id); found)
                if (std::shared_ptr<engine::InvItem> replacement = engine::InvRegistry::GetItem(newID))
                    AddToSlot(replacement, i, newID);
        }
    }
    // Comes after the slots are filled, because it searches them for the stack in hand.
    RestoreItemInHand();
}

void InventoryHotbarSaver::AddToSlot(const std::shared_ptr<engine::InvItem>& item, int32_t slot, uint32_t savedID) {
    engine::InvHotbar* bar = FindHotbar();
    engine::InvInventory* inventory = bar ? bar->Inventory() : nullptr;
    engine::InvItemInfo chosen;
    if (inventory && item) {
        // Showing a stack another slot shows would empty that slot.
        for (const engine::InvItemInfo& info : inventory->AllItemInfos()) {
            // Matches the item object itself, not its definition or name.
            if (info.Item() != item) continue;
            // The first matching stack is only a fallback; the search goes on for one no slot
            // shows. With two stacks of an item saved in slots 0 and 1 and the bar empty, slot 0
            // takes the first, and slot 1 passes over it for the second.
            if (chosen.IsNone()) chosen = info;
            if (bar->GetIndexOf(info) < 0) {
                chosen = info;
                break;
            }
        }
    }
    if (chosen.IsNone()) {
        engine::Log::Warning("Hotbar: Saved Item ID " + std::to_string(savedID) +
                             " could not be retrieved from the Inventory System Manager, trying to do it another way");
        return;
    }
    bar->AddItemAt(chosen, slot);
}

// Looks for the first equipped stack whose item belongs to the hand category and passes the
// player's right hand check, announces it as selected and selects its slot. Without an inventory,
// the equipped collection or a fitting stack, the selection is left alone.
void InventoryHotbarSaver::RestoreItemInHand() {
    engine::InvHotbar* bar = FindHotbar();
    engine::InvInventory* inventory = bar ? bar->Inventory() : nullptr;
    if (!inventory) return;
    engine::InvItemCollection* equipped = nullptr;
    for (const auto& collection : inventory->ItemCollections())
        if (collection && collection->name() == EquippedCollectionName) equipped = collection.get();
    if (!equipped) return;
    const engine::InvItemCategory* pickupable = engine::InvRegistry::GetItemCategory(HandCategoryName);
    const Player* player = Player::Instance();
    for (const auto& stack : equipped->Stacks()) {
        // If the registry has no hand category, every stack is skipped here.
        if (!stack || !stack->Item() || !pickupable) continue;
        const engine::InvItem& item = *stack->Item();
        const engine::InvItemCategory* category = item.GetCategory();
        if (!category || !category->IsOrDescendsFrom(*pickupable)) continue;
        // Without a player instance this check is passed over and the category alone decides.
        if (player && !player->CheckCanEquipWearableToRightHandSlot(item)) continue;
        const engine::InvItemInfo inHand = engine::InvItemInfo::FromStack(stack);
        engine::InvEventBus::ExecuteGlobal(engine::InvEventNames::Inventory_OnItemSetSelected_ItemInfo, inHand);
        // Slot 0 is selected when no slot shows the stack.
        int32_t shownAt = 0;
        for (int32_t i = 0; i < bar->SlotCount(); ++i) {
            // Compares stacks rather than items, so two stacks of one item are told apart.
            if (bar->GetItemAt(i).ItemStack() == stack.get()) {
                shownAt = i;
                break;
            }
        }
        bar->Select(shownAt);
        return;
    }
}

HOLLOWMERE_REGISTER_COMPONENT(InventoryHotbarSaver)
