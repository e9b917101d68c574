#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PersistentSceneBasicSaver.h"
#include "core/save/SavePriorities.h"
#include "platform/engine/Object.h"

namespace engine {
class InvDisplayPanel;
class InvInventoryGrid;
}  // namespace engine

struct InventoryGridIndexesSaverItemsSaveData {
    static constexpr std::string_view TypeName = "InventoryGridIndexesSaver+ItemsSaveData";
    // Per grid slot: the ID of the item shown there, 0 for an empty slot.
    std::vector<uint32_t> id;
    // Per grid slot: its own index when it shows an item, else -1. Written for readers of the
    // file; a load goes by id alone.
    std::vector<int32_t> indexes;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("indexes", indexes);
    }
};

// In which slot of the inventory screen's grid each stack was shown. Loads after the inventory:
// each stack goes back to the first saved slot of its item that no other stack took; stacks not
// found keep the grid's own placement.
// Content fields: "displayPanel", "inventoryGrid" (paths).
class InventoryGridIndexesSaver : public PersistentSceneBasicSaver {
public:
    static constexpr std::string_view SAVE_DATA_KEY_PREFIX = "PlayerInventoryIndexesItemSaver";
    using ItemsSaveData = InventoryGridIndexesSaverItemsSaveData;

    engine::Ref<engine::InvDisplayPanel> displayPanel;
    engine::Ref<engine::InvInventoryGrid> inventoryGrid;

    std::string SAVE_DATA_KEY() const { return std::string(SAVE_DATA_KEY_PREFIX) + iSaveableUniqueID; }

    int SavePriority() const override { return SavePriorities::Save::GRID_ORDER; }
    int LoadPriority() const override { return SavePriorities::Load::GRID_ORDER; }

    void Configure(const engine::ConfigNode& fields) override;

protected:
    std::string GetSaveKey() const override { return SAVE_DATA_KEY(); }
    std::optional<engine::InvSerializationRecord> GetSaveData() override;
    void LoadData(const engine::InvSerializationRecord& payload) override;
};
