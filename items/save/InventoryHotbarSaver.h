#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PersistentSceneBasicSaver.h"
#include "core/save/SavePriorities.h"
#include "platform/engine/Object.h"

class InventorySystemManagerItemSaver;
namespace engine {
class InvHotbar;
class InvItem;
}  // namespace engine

struct InventoryHotbarSaverSlotID {
    static constexpr std::string_view TypeName = "InventoryHotbarSaver+SlotID";
    uint32_t id = 0;
    bool hasItemId = false;
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("hasItemId", hasItemId);
    }
    bool operator==(const InventoryHotbarSaverSlotID&) const = default;
};

struct InventoryHotbarSaverItemsSaveData {
    static constexpr std::string_view TypeName = "InventoryHotbarSaver+ItemsSaveData";
    std::vector<InventoryHotbarSaverSlotID> slots;
    template <class V>
    void Visit(V& v) {
        v("slots", slots);
    }
};

// Which item each hotbar slot shows, and the item in hand. Loads after the inventory and the
// grid order: each slot shows its saved item again when the inventory still holds it, and the
// first item of "PlayerEquipped" that may go into the right hand is taken in hand again.
// Content field: "hotbar" (path; default the hotbar found in the loaded scenes).
class InventoryHotbarSaver : public PersistentSceneBasicSaver {
public:
    static constexpr std::string_view SAVE_DATA_KEY = "InventorySystemHotbarItemSaver";
    static constexpr std::string_view EquippedCollectionName = "PlayerEquipped";
    static constexpr std::string_view HandCategoryName = "Pickupable";
    using SlotID = InventoryHotbarSaverSlotID;
    using ItemsSaveData = InventoryHotbarSaverItemsSaveData;

    engine::Ref<engine::InvHotbar> hotbar;
    engine::Ref<InventorySystemManagerItemSaver> inventorySystemManagerItemSaver;

    // Shows a stack of the item in the slot when the hotbar's inventory holds one (a stack no
    // other slot shows first); otherwise warns with savedID and leaves the slot empty.
    void AddToSlot(const std::shared_ptr<engine::InvItem>& item, int32_t slot, uint32_t savedID);

    int SavePriority() const override { return SavePriorities::Save::HOTBAR; }
    int LoadPriority() const override { return SavePriorities::Load::HOTBAR; }

    void Configure(const engine::ConfigNode& fields) override;

protected:
    std::string GetSaveKey() const override { return std::string(SAVE_DATA_KEY); }
    std::optional<engine::InvSerializationRecord> GetSaveData() override;
    void LoadData(const engine::InvSerializationRecord& payload) override;

private:
    engine::InvHotbar* FindHotbar();
    InventorySystemManagerItemSaver* ItemSaver() const;
    void RestoreItemInHand();
};
