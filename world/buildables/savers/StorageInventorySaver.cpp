#include "world/buildables/savers/StorageInventorySaver.h"

#include "items/save/InventorySystemManagerItemSaver.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvPanelManager.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/inventory/StorageMenu.h"
#include "world/buildables/savers/SavedItemLists.h"
#include "world/interactables/ContainerItemInteractable.h"

namespace {

// The saver whose memory the shared grid holds now; compared, never dereferenced.
const void* gridMemoryOwner = nullptr;

}  // namespace

bool StorageInventorySaver::IsCurrent() const {
    return containerItemInteractable && ContainerItemInteractable::current() == containerItemInteractable.get();
}

bool StorageInventorySaver::GridShowsThisContainer() const {
    return storageMenuinventoryGrid && inventory && storageMenuinventoryGrid->Inventory() == inventory.get();
}

void StorageInventorySaver::ApplyToGrid(engine::InvInventoryGrid& grid) {
    gridMemoryOwner = this;
    grid.Indexer().ReplaceStackToSlotMap(inventoryGridIndexerCached.CopyStackToSlotMap());
    grid.Draw();
}

std::string StorageInventorySaver::GetSaveString() const {
    BrindleMark::Save::SaveItemInfoData data;
    if (inventory) {
        // The memory of the container shown now is the grid's, possibly newer than the copy.
        const engine::InvGridIndexer& memory = IsCurrent() && GridShowsThisContainer() && gridMemoryOwner == this
                                                   ? storageMenuinventoryGrid->Indexer()
                                                   : inventoryGridIndexerCached;
        std::vector<uint32_t> ids;
        data.items = saved_items::Write(
            *inventory, [&memory](const engine::InvItemStack& stack) { return memory.GetIndexOfStack(stack); }, ids);
        saved_items::AppendKept(data.items, unrestored_, ids);
        saved_items::HandOverItemIDs(ISaveableUniqueID(), ids);
    }
    return engine::inv::WrapToJson(data);
}

void StorageInventorySaver::LoadFromString(const std::string& serializedArrayOfIDs) {
    if (!inventory || serializedArrayOfIDs.empty()) return;
    BrindleMark::Save::SaveItemInfoData data;
    const auto read = engine::inv::UnwrapFromJson(serializedArrayOfIDs, data);
    if (!read) {
        engine::Log::Warning("StorageInventory on " + gameObject().name() + ": the saved storage is not readable (" +
                             read.error + "); the container keeps its items");
        return;
    }
    const saved_items::FoundItems found = saved_items::Read(*inventory, data.items, "StorageInventory: ");
    unrestored_ = saved_items::Unrestored(*inventory, data.items, found);
    engine::InvGridIndexer rebuilt;
    rebuilt.ReplaceStackToSlotMap(saved_items::SlotMap(*inventory, data.items, found));
    inventoryGridIndexerCached = rebuilt;
    // Only while the grid shows this container: another container's memory there is its own.
    if (GridShowsThisContainer()) ApplyToGrid(*storageMenuinventoryGrid);
}

void StorageInventorySaver::StorageMenuFindReferencesFor(engine::Ref<engine::InvInventoryGrid>& grid,
                                                         engine::Ref<engine::GameObject>& panelOwner) {
    grid.reset();
    panelOwner.reset();
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    engine::StorageMenu* menu = locator ? locator->StorageMenu() : nullptr;
    // Scenes played without the screens (tools, tests) have no storage menu to keep slots in.
    if (!menu) return;
    for (engine::InvInventoryGrid* candidate :
         menu->gameObject().GetComponentsInChildren<engine::InvInventoryGrid>(true))
        if (candidate->gameObject().name() == StorageGridName) grid = candidate;
    if (!grid) {
        engine::Log::Error("StorageInventorySaver: the storage menu has no grid named " + std::string(StorageGridName));
        return;
    }
    engine::GameObject* panelObject = grid->gameObject().parent();
    if (panelObject) panelObject = panelObject->parent();
    engine::InvDisplayPanel* panel = panelObject ? panelObject->GetComponent<engine::InvDisplayPanel>() : nullptr;
    if (!panel) panel = grid->GetComponentInParent<engine::InvDisplayPanel>();
    if (panel && panel->Manager()) panelOwner = panel->Manager()->PanelOwner();
}

void StorageInventorySaver::OnStorageOpened(bool opened) {
    if (!opened || !IsCurrent() || !storageMenuinventoryGrid) return;
    ApplyToGrid(*storageMenuinventoryGrid);
}

void StorageInventorySaver::OnIndexUpdated(engine::InvInventoryGrid& grid) {
    if (!IsCurrent() || !GridShowsThisContainer()) return;
    if (gridMemoryOwner != this) {
        ApplyToGrid(grid);
        return;
    }
    inventoryGridIndexerCached.ReplaceStackToSlotMap(grid.Indexer().CopyStackToSlotMap());
}

void StorageInventorySaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("inventory", inventory);
}

void StorageInventorySaver::Awake() {
    FindGenerateGUID(*this);
    if (!inventory) inventory = GetComponentInChildren<engine::InvInventory>(true);
    containerItemInteractable = GetComponentInChildren<ContainerItemInteractable>(true);
    if (!storageMenuinventoryGrid)
        StorageMenuFindReferencesFor(storageMenuinventoryGrid, storageMenuDisplayPanelOwnerGO);
    if (storageMenuinventoryGrid)
        inventoryGridIndexerCached.ReplaceStackToSlotMap(storageMenuinventoryGrid->Indexer().CopyStackToSlotMap());
    inventorySystemManagerItemSaver = InventorySystemManagerItemSaver::Instance();
}

void StorageInventorySaver::OnEnable() {
    StopListening();
    if (engine::InvInventoryGrid* grid = storageMenuinventoryGrid.get())
        listening_.Listen<>(static_cast<const void*>(grid), engine::InvEventNames::InventoryGrid_OnIndexUpdated,
                            [this, grid] { OnIndexUpdated(*grid); });
    if (engine::GameObject* owner = storageMenuDisplayPanelOwnerGO.get())
        listening_.Listen<bool>(static_cast<const void*>(owner), engine::InvEventNames::DisplayPanel_OnOpenClose_Bool,
                                [this](bool opened) { OnStorageOpened(opened); });
}

void StorageInventorySaver::OnDisable() {
    StopListening();
}

void StorageInventorySaver::StopListening() {
    listening_.Clear();
    if (gridMemoryOwner == this) gridMemoryOwner = nullptr;
}

HOLLOWMERE_REGISTER_COMPONENT(StorageInventorySaver)
