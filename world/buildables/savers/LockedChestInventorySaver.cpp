/*
 * Saves and restores a locked chest's items, their slots and its lock. gridMemoryOwner, shared by
 * all these savers, tells whose slot memory the common menu grid holds. When the chest opens,
 * Listen subscribes to the grid and OnIndexUpdated either loads this chest's memory into it or
 * copies the grid's slots into the cache. Saving reads the grid while this chest is shown and owns
 * it, and the cache otherwise.
 */
#include "world/buildables/savers/LockedChestInventorySaver.h"

#include "items/save/InventorySystemManagerItemSaver.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvLockedChest.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "world/buildables/savers/SavedItemLists.h"

namespace {

// The chest whose memory the shared chest grid holds now; compared, never dereferenced.
const void* gridMemoryOwner = nullptr;

}  // namespace

engine::InvInventoryGrid* LockedChestInventorySaver::ChestGrid() const {
    const engine::InvChestMenu* menu = lockedChest ? lockedChest->ChestMenu() : nullptr;
    return menu ? menu->Grid() : nullptr;
}

engine::InvInventoryGrid* LockedChestInventorySaver::GridShowingThisChest() const {
    engine::InvInventoryGrid* grid = ChestGrid();
    const engine::InvChestMenu* menu = lockedChest ? lockedChest->ChestMenu() : nullptr;
    // A non-null grid implies a non-null menu, because ChestGrid got the grid from it; that is why
    // menu is not tested again.
    if (!grid || !inventory || menu->Chest() != lockedChest.get() || grid->Inventory() != inventory.get())
        return nullptr;
    return grid;
}

void LockedChestInventorySaver::ApplyToGrid(engine::InvInventoryGrid& grid) {
    // Ownership is claimed before Draw: should drawing raise the index event, OnIndexUpdated then
    // copies the slots instead of calling ApplyToGrid again.
    gridMemoryOwner = this;
    grid.Indexer().ReplaceStackToSlotMap(inventoryGridIndexerCached.CopyStackToSlotMap());
    grid.Draw();
}

std::string LockedChestInventorySaver::GetSaveString() const {
    ItemsSaveData data;
    if (inventory) {
        const engine::InvInventoryGrid* shown = GridShowingThisChest();
        // The grid's slots count only while this chest owns them; until then they may still be
        // those of the chest shown earlier.
        const engine::InvGridIndexer& memory =
            shown && gridMemoryOwner == this ? shown->Indexer() : inventoryGridIndexerCached;
        std::vector<uint32_t> ids;
        data.items = saved_items::Write(
            *inventory, [&memory](const engine::InvItemStack& stack) { return memory.GetIndexOfStack(stack); }, ids);
        // Kept stacks join before the hand-over, so their IDs go along with those of the chest's
        // own items.
        saved_items::AppendKept(data.items, unrestored_, ids);
        saved_items::HandOverItemIDs(ISaveableUniqueID(), ids);
    }
    data.unlocked = lockedChest && !lockedChest->IsLocked();
    return engine::inv::WrapToJson(data);
}

void LockedChestInventorySaver::LoadFromString(const std::string& serializedArrayOfIDs) {
    if (!inventory || serializedArrayOfIDs.empty()) return;
    ItemsSaveData data;
    const auto read = engine::inv::UnwrapFromJson(serializedArrayOfIDs, data);
    if (!read) {
        engine::Log::Warning("Locked Chest on " + gameObject().name() + ": the saved chest is not readable (" +
                             read.error + "); the chest keeps its items");
        return;
    }
    const saved_items::FoundItems found = saved_items::Read(*inventory, data.items, "Locked Chest: ");
    unrestored_ = saved_items::Unrestored(*inventory, data.items, found);
    if (lockedChest) lockedChest->SetLocked(!data.unlocked);
    engine::InvGridIndexer rebuilt;
    rebuilt.ReplaceStackToSlotMap(saved_items::SlotMap(*inventory, data.items, found));
    inventoryGridIndexerCached = rebuilt;
    // Listen may go through StopListening, which gives up ownership, so it has to run before
    // ApplyToGrid claims it.
    if (isActiveAndEnabled()) Listen();
    if (engine::InvInventoryGrid* grid = GridShowingThisChest()) ApplyToGrid(*grid);
}

void LockedChestInventorySaver::OnIndexUpdated() {
    engine::InvInventoryGrid* grid = GridShowingThisChest();
    if (!grid) return;
    // Say chest A owns the grid and the menu turns to B. B's first event finds another owner, so
    // B's memory goes in; copying at that moment would store A's slots as B's. From the next event
    // on, B's cache follows the grid.
    if (gridMemoryOwner != this) {
        ApplyToGrid(*grid);
        return;
    }
    inventoryGridIndexerCached.ReplaceStackToSlotMap(grid->Indexer().CopyStackToSlotMap());
}

void LockedChestInventorySaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("inventory", inventory);
}

void LockedChestInventorySaver::Awake() {
    FindGenerateGUID(*this);
    if (!lockedChest) lockedChest = GetComponentInChildren<engine::InvLockedChest>(true);
    if (!inventory)
        inventory = lockedChest && lockedChest->Inventory() ? lockedChest->Inventory()
                                                            : GetComponentInChildren<engine::InvInventory>(true);
    inventorySystemManagerItemSaver = InventorySystemManagerItemSaver::Instance();
    // The chest menu is handed to the chest when it opens; only then is the grid known.
    if (lockedChest)
        openHandle_ = lockedChest->OnOpen.Add([this](engine::InvInventory&) {
            // The open handler stays registered while the component is disabled, so it checks for
            // that itself.
            if (!isActiveAndEnabled()) return;
            Listen();
            OnIndexUpdated();
        });
}

void LockedChestInventorySaver::OnDestroy() {
    StopListening();
    if (lockedChest && openHandle_) lockedChest->OnOpen.Remove(openHandle_);
    openHandle_ = 0;
}

void LockedChestInventorySaver::Listen() {
    engine::InvInventoryGrid* grid = ChestGrid();
    // Called from several places, so a grid already listened to is left alone; subscribing anew
    // would also drop ownership.
    if (grid == listenedGrid_.get() && !listening_.Empty()) return;
    StopListening();
    if (!grid) return;
    listenedGrid_ = grid;
    listening_.Listen<>(static_cast<const void*>(grid), engine::InvEventNames::InventoryGrid_OnIndexUpdated,
                        [this] { OnIndexUpdated(); });
}

void LockedChestInventorySaver::OnEnable() {
    Listen();
}

void LockedChestInventorySaver::Start() {
    Listen();
}

void LockedChestInventorySaver::OnDisable() {
    StopListening();
}

void LockedChestInventorySaver::StopListening() {
    listening_.Clear();
    listenedGrid_.reset();
    // Another chest's claim is left alone. Clearing its own makes the next event apply the cache
    // again, and keeps a freed address from matching a later saver.
    if (gridMemoryOwner == this) gridMemoryOwner = nullptr;
}

HOLLOWMERE_REGISTER_COMPONENT(LockedChestInventorySaver)
