#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/KeptRecords.h"
#include "core/save/PersistentSceneBasicSaver.h"
#include "core/save/SavePriorities.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvIdAmountRecord.h"

class InventorySystemManagerItemSaver;
namespace engine {
class InvInventory;
class InvItem;
}  // namespace engine

struct InventorySaverItemsSaveData {
    static constexpr std::string_view TypeName = "InventorySaver+ItemsSaveData";
    // Per item collection, in the inventory's order: one record per stack.
    std::vector<std::vector<engine::InvIdAmountRecord>> items;
    template <class V>
    void Visit(V& v) {
        v("items", items);
    }
};

// What lies in each item collection of an inventory, as item IDs and amounts; the item objects
// are saved by the item-object saver, with which the IDs are registered. A payload that is
// absent or does not read leaves the inventory as it is.
// Content fields: "inventory" (path; default the inventory on this object), "m_Additive"
// (default false: a load replaces the contents).
class InventorySaver : public PersistentSceneBasicSaver {
public:
    static constexpr std::string_view SAVE_DATA_KEY = "InventoryItemSaver";
    using ItemsSaveData = InventorySaverItemsSaveData;

    engine::Ref<InventorySystemManagerItemSaver> inventorySystemManagerItemSaver;
    engine::Ref<engine::InvInventory> inventory;
    bool m_Additive = false;

    // The item a saved record names when its ID does not resolve to an item of that name: the
    // re-created object, else a fresh item of the named definition (its attributes lost).
    std::shared_ptr<engine::InvItem> TryToRestoreItemAnyway(const engine::InvIdAmountRecord& record) const;

    int SavePriority() const override { return SavePriorities::Save::INVENTORIES; }
    int LoadPriority() const override { return SavePriorities::Load::INVENTORIES; }
    void ISaveableLoad(const GameSave& gameSave) override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

protected:
    std::string GetSaveKey() const override { return std::string(SAVE_DATA_KEY); }
    std::optional<engine::InvSerializationRecord> GetSaveData() override;
    void LoadData(const engine::InvSerializationRecord& payload) override;

private:
    struct KeptStack {
        size_t collection = 0;
        engine::InvIdAmountRecord record;
    };
    InventorySystemManagerItemSaver* ItemSaver() const;
    std::shared_ptr<engine::InvItem> Resolve(const engine::InvIdAmountRecord& record) const;

    // Saved stacks whose item could not be made, or whose collection is gone: written again.
    KeptRecords<KeptStack> unrestored_;
};
