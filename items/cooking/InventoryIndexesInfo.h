#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/save/SaveItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {
class InvDisplayPanel;
class InvInventory;
class InvInventoryGrid;
class InvItem;
}  // namespace engine

// A cooking station's memory of which plate slot each of its items occupies; the framework's
// stacks have no positions of their own.
// Content fields: "inventory" (object path of the station's InvInventory).
class InventoryIndexesInfo : public engine::Component {
public:
    struct ItemInfoAndIndex {
        int32_t index = -1;
        engine::InvItemInfo itemInfo;
    };

    engine::Ref<engine::InvInventory> inventory;
    // The cooking screen's slot grid and panel while the screen shows this station.
    engine::Ref<engine::InvInventoryGrid> itemViewSlotsContainerBase;
    engine::Ref<engine::InvDisplayPanel> displayPanel;
    // Absent until first filled.
    std::optional<std::vector<ItemInfoAndIndex>> itemInfoAndIndices;

    // The remembered slot of the item, or -1.
    int32_t GetIndex(const engine::InvItem& item) const;
    // Rebuilds the memory from the first list of a saved record; nothing for an empty record.
    void SetIndices(const std::vector<std::vector<BrindleMark::Save::SaveItemInfo>>& items);
    // Remembers the item's current info in the station inventory at the slot.
    void SetIndex(const engine::InvItem& item, int32_t index);

    // Binds the station to the cooking screen until StopListening: every update of the station's
    // inventory records the screen's layout, and the panel's opening lays the stacks out again
    // at their remembered slots.
    void StartListening(engine::InvInventoryGrid* container, engine::InvDisplayPanel* panel);
    void StopListening();
    bool IsListening() const { return updateHandle_ != 0; }

    // True while the remembered layout is being laid out again (its updates are not recorded).
    bool openingInventory = false;
    // The layout as the screen shows it now, one entry per slot.
    void Record();
    // Puts every stack of the station at its remembered slot; a stack without one takes a free
    // slot. Nothing leaves the inventory on the way.
    void ReApply();

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    uint64_t updateHandle_ = 0;
    int openHandle_ = 0;
    int openBackHandle_ = 0;
};
