#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvInventory;
class InvInventoryGrid;
class InvItemViewSlot;
}  // namespace engine

// A click on an item slot moves its whole stack into another inventory (as far as it fits);
// a click that comes while the slot is being dragged does nothing. Fields: "inventory" or
// "inventoryGrid" (object paths, found on the first click; the grid's inventory is the target
// and the grid is redrawn).
class PutIntoInventoryFromItemViewSlot : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    engine::InvInventory* TargetInventory();
    engine::InvInventoryGrid* TargetGrid();
    bool allowClick = true;

private:
    void Clicked();

    std::string inventoryPath_;
    std::string gridPath_;
    engine::Ref<engine::InvInventory> inventory_;
    engine::Ref<engine::InvInventoryGrid> inventoryGrid_;
    engine::Ref<engine::InvItemViewSlot> itemViewSlot_;
};
