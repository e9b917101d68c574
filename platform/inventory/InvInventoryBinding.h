#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class InvInventory;

// Ties one inventory to a panel: every item grid on this object or below it, inactive ones
// included, shows the bound inventory (each keeps its own collection name).
// Configured field: "inventory" (object path; bound at start when given).
class InvInventoryBinding : public Component {
public:
    InvInventory* Inventory() const { return inventory_.get(); }
    void BindInventory(InvInventory* inventory);

    void Configure(const ConfigNode& fields) override;
    void Start() override;

private:
    Ref<InvInventory> inventory_;
};

}  // namespace engine
