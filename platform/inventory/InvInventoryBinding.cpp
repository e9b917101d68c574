#include "platform/inventory/InvInventoryBinding.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"

namespace engine {

void InvInventoryBinding::BindInventory(InvInventory* inventory) {
    inventory_ = inventory;
    for (InvInventoryGrid* grid : gameObject().GetComponentsInChildren<InvInventoryGrid>(true))
        grid->SetInventory(inventory, grid->CollectionName());
}

void InvInventoryBinding::Configure(const ConfigNode& fields) {
    fields.Reference("inventory", inventory_);
}

void InvInventoryBinding::Start() {
    if (inventory_) BindInventory(inventory_.get());
}

HOLLOWMERE_REGISTER_COMPONENT(InvInventoryBinding)

}  // namespace engine
