/*
 * Remembers a station's slot layout as pairs of slot index and item info, and carries it between
 * saved records, the screen's grid and the station's inventory. While listening, an inventory
 * update makes Record copy the grid into the memory, and opening the panel makes ReApply write the
 * memory back into the grid's indexer. SetIndices and SetIndex fill the same memory from item IDs,
 * with no grid needed. The openingInventory flag separates the two directions, so a layout being
 * restored is not recorded halfway.
 */
#include "items/cooking/InventoryIndexesInfo.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvRegistry.h"

namespace {

// Returns the first collection's info that holds an item. When none does, the item is paired with
// 0, so the entry still carries what GetIndex matches on.
engine::InvItemInfo InfoInInventory(const engine::InvInventory* inventory,
                                    const std::shared_ptr<engine::InvItem>& item) {
    if (inventory)
        for (const auto& collection : inventory->ItemCollections()) {
            const engine::InvItemInfo info = collection->GetItemInfo(*item);
            if (info.Item()) return info;
        }
    return engine::InvItemInfo(item, 0);
}

}  // namespace

// The first match wins, by identity or by equivalent value: with equivalent items remembered at
// slots 2 and 5, both lookups give 2. Entries for empty slots hold no item and are passed over.
int32_t InventoryIndexesInfo::GetIndex(const engine::InvItem& item) const {
    if (!itemInfoAndIndices) return -1;
    for (const ItemInfoAndIndex& entry : *itemInfoAndIndices)
        if (entry.itemInfo.Item() &&
            (entry.itemInfo.Item().get() == &item || entry.itemInfo.Item()->ValueEquivalentTo(item)))
            return entry.index;
    return -1;
}

void InventoryIndexesInfo::SetIndices(const std::vector<std::vector<BrindleMark::Save::SaveItemInfo>>& items) {
    // An empty record keeps the current memory, whereas a record whose first list is empty
    // replaces it with an empty one.
    if (items.empty()) return;
    std::vector<ItemInfoAndIndex> rebuilt;
    for (const BrindleMark::Save::SaveItemInfo& saved : items.front()) {
        const std::shared_ptr<engine::InvItem> item = engine::InvRegistry::GetItem(saved.ID);
        if (!item) {
            engine::Log::Warning("InventoryIndexInfo: Saved Item ID  " + std::to_string(saved.ID) +
                                 " could not be retrieved from the Inventory System Manager");
            continue;
        }
        rebuilt.push_back({saved.index, InfoInInventory(inventory.get(), item)});
    }
    itemInfoAndIndices = std::move(rebuilt);
}

// An equivalent item already remembered only has its index changed; its stored info stays.
// Otherwise the shared item is fetched by ID, and one the registry does not know is not
// remembered.
void InventoryIndexesInfo::SetIndex(const engine::InvItem& item, int32_t index) {
    if (!itemInfoAndIndices) itemInfoAndIndices.emplace();
    for (ItemInfoAndIndex& entry : *itemInfoAndIndices)
        if (entry.itemInfo.Item() && entry.itemInfo.Item()->ValueEquivalentTo(item)) {
            entry.index = index;
            return;
        }
    const std::shared_ptr<engine::InvItem> shared = engine::InvRegistry::GetItem(item.ID());
    if (shared) itemInfoAndIndices->push_back({index, InfoInInventory(inventory.get(), shared)});
}

void InventoryIndexesInfo::StartListening(engine::InvInventoryGrid* container, engine::InvDisplayPanel* panel) {
    // Must come before the assignments, because StopListening removes the handlers from the old
    // panel and then resets both references.
    StopListening();
    itemViewSlotsContainerBase = container;
    displayPanel = panel;
    if (engine::InvInventory* station = inventory.get())
        updateHandle_ = engine::InvEventBus::Listen<>(static_cast<const void*>(station),
                                                      engine::InvEventNames::Inventory_OnUpdate, [this] { Record(); });
    if (panel) {
        openHandle_ = panel->OnOpen.Add([this] { ReApply(); });
        openBackHandle_ = panel->OnOpenBack.Add([this] { ReApply(); });
    }
}

void InventoryIndexesInfo::StopListening() {
    if (updateHandle_ != 0) engine::InvEventBus::Unlisten(updateHandle_);
    updateHandle_ = 0;
    if (engine::InvDisplayPanel* panel = displayPanel.get()) {
        panel->OnOpen.Remove(openHandle_);
        panel->OnOpenBack.Remove(openBackHandle_);
    }
    openHandle_ = openBackHandle_ = 0;
    itemViewSlotsContainerBase.reset();
    displayPanel.reset();
}

void InventoryIndexesInfo::Record() {
    engine::InvInventoryGrid* grid = itemViewSlotsContainerBase.get();
    if (openingInventory || !grid) return;
    // Redrawn first so that the slots read below reflect the update that triggered this call.
    grid->Draw();
    std::vector<ItemInfoAndIndex> layout;
    for (int32_t i = 0; i < grid->SlotCount(); ++i) layout.push_back({i, grid->ItemInfoAt(i)});
    itemInfoAndIndices = std::move(layout);
}

void InventoryIndexesInfo::ReApply() {
    engine::InvInventoryGrid* grid = itemViewSlotsContainerBase.get();
    engine::InvInventory* station = inventory.get();
    engine::InvItemCollection* main = station ? station->MainItemCollection() : nullptr;
    if (!itemInfoAndIndices || !grid || !main) return;
    // Set before the indexer is touched and cleared only after the redraw, so inventory updates
    // raised in between do not make Record overwrite the memory being read.
    openingInventory = true;
    grid->Indexer().Clear();
    for (const auto& stack : main->Stacks()) {
        const int32_t index = stack->Item() ? GetIndex(*stack->Item()) : -1;
        // Only a free slot inside the grid is assigned. With four slots, a remembered 6 or -1 is
        // skipped, as is a second stack wanting a taken slot; those stacks are left without an
        // index for the redraw.
        if (index >= 0 && index < grid->SlotCount() && !grid->Indexer().GetStackAtIndex(index))
            grid->Indexer().SetStackIndex(stack, index);
    }
    grid->Draw();
    openingInventory = false;
}

void InventoryIndexesInfo::OnDestroy() {
    StopListening();
}

void InventoryIndexesInfo::Configure(const engine::ConfigNode& fields) {
    fields.Reference("inventory", inventory);
}

void InventoryIndexesInfo::Awake() {
    if (!inventory) inventory = GetComponent<engine::InvInventory>();
}

HOLLOWMERE_REGISTER_COMPONENT(InventoryIndexesInfo)
