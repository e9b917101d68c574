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

class InventorySystemManagerItemSaver;
namespace engine {
class InvInventory;
class InvInventoryGrid;
class InvLockedChest;
}  // namespace engine

struct LockedChestInventorySaverItemsSaveData {
    static constexpr std::string_view TypeName = "LockedChestInventorySaver+ItemsSaveData";
    std::vector<std::vector<BrindleMark::Save::SaveItemInfo>> items;
    bool unlocked = false;
    template <class V>
    void Visit(V& v) {
        v("items", items);
        v("unlocked", unlocked);
    }
};

// A pre-placed locked chest's items, their slots and whether it was unlocked. The chest menu
// is shared, so each chest keeps its own slot memory: it follows the menu while the menu shows
// this chest, and is swapped into the menu when the menu opens on it.
// Content fields: "inventory" (path; else the first InvInventory on the object or below).
class LockedChestInventorySaver : public engine::Component, public GeneratedUniqueID {
public:
    using ItemsSaveData = LockedChestInventorySaverItemsSaveData;

    engine::Ref<engine::InvInventory> inventory;
    engine::Ref<InventorySystemManagerItemSaver> inventorySystemManagerItemSaver;
    engine::Ref<engine::InvLockedChest> lockedChest;
    // This chest's own stack-to-slot memory.
    engine::InvGridIndexer inventoryGridIndexerCached;

    std::string GetSaveString() const;
    // A text holding no chest record is logged (unless empty) and restores nothing.
    void LoadFromString(const std::string& serializedArrayOfIDs);

    // Follows the shared chest grid while it shows this chest; the first draw after the menu
    // turned to this chest gets this chest's memory instead.
    void OnIndexUpdated();

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    // The chest menu may be handed to the chest after it woke.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::InvInventoryGrid* ChestGrid() const;
    // The chest grid when the menu shows this chest's inventory.
    engine::InvInventoryGrid* GridShowingThisChest() const;
    void ApplyToGrid(engine::InvInventoryGrid& grid);
    void Listen();
    void StopListening();

    Subscriptions listening_;
    int openHandle_ = 0;
    engine::Ref<engine::InvInventoryGrid> listenedGrid_;
    // Saved stacks the chest could not take back; written again with its own.
    std::vector<std::vector<BrindleMark::Save::SaveItemInfo>> unrestored_;
};
