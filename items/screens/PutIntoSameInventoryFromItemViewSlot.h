#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvInventory;
class InvInventoryGrid;
class InvItemViewSlot;
}  // namespace engine

// A click on an equipped item's slot takes it off into the inventory's main collection, back
// to the grid slot it had; not while the slot is being dragged. Fields: "inventory" (path;
// default the player's), "inventoryGrid" (path).
class PutIntoSameInventoryFromItemViewSlot : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    bool allowClick = true;

private:
    void Clicked();
    engine::InvInventory* Inventory();
    engine::InvInventoryGrid* Grid();

    std::string inventoryPath_;
    std::string gridPath_;
    engine::Ref<engine::InvInventory> inventory_;
    engine::Ref<engine::InvInventoryGrid> inventoryGrid_;
    engine::Ref<engine::InvItemViewSlot> itemViewSlot_;
};
