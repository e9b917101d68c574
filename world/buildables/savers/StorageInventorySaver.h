#pragma once

#include <string>
#include <string_view>

#include "core/events/Subscriptions.h"
#include "core/save/GeneratedUniqueID.h"
#include "core/save/SaveItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvGridIndexer.h"

class ContainerItemInteractable;
class InventorySystemManagerItemSaver;
namespace engine {
class GameObject;
class InvInventory;
class InvInventoryGrid;
}  // namespace engine

// A storage container's items and the slot each stack occupies in the storage menu. The menu
// is shared by every container, so each keeps its own copy of the slot memory and swaps it in
// while it is the container last opened.
// Content fields: "inventory" (path of the container's InvInventory; else the first on the
// object or below).
class StorageInventorySaver : public engine::Component, public GeneratedUniqueID {
public:
    static constexpr std::string_view StorageGridName = "Storage - Storage Inventory";

    engine::Ref<engine::InvInventory> inventory;
    engine::Ref<InventorySystemManagerItemSaver> inventorySystemManagerItemSaver;
    engine::InvGridIndexer inventoryGridIndexerCached;
    engine::Ref<engine::InvInventoryGrid> storageMenuinventoryGrid;
    engine::Ref<ContainerItemInteractable> containerItemInteractable;
    engine::Ref<engine::GameObject> storageMenuDisplayPanelOwnerGO;

    std::string GetSaveString() const;
    // A text holding no storage record is logged (unless empty) and restores nothing.
    void LoadFromString(const std::string& serializedArrayOfIDs);

    // The shared storage grid (the last one named StorageGridName under the locator's storage
    // menu, inactive ones included) and the panel owner of its menu; null (logged) where none is
    // found.
    static void StorageMenuFindReferencesFor(engine::Ref<engine::InvInventoryGrid>& grid,
                                             engine::Ref<engine::GameObject>& panelOwner);

    // Panel open: the container last opened puts its memory into the shared grid.
    void OnStorageOpened(bool opened);
    // The container last opened follows the shared grid; the first draw of its inventory after
    // another container's gets its own memory instead (binding clears the grid's memory).
    void OnIndexUpdated(engine::InvInventoryGrid& grid);

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsCurrent() const;
    bool GridShowsThisContainer() const;
    void ApplyToGrid(engine::InvInventoryGrid& grid);
    void StopListening();

    Subscriptions listening_;
    // Saved stacks the container could not take back; written again with its own.
    std::vector<std::vector<BrindleMark::Save::SaveItemInfo>> unrestored_;
};
