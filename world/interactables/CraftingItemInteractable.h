#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

namespace engine {
class InvCraftingMenu;
class InvCrafter;
class InvInventoryGrid;
class InvMenuOpener;
}  // namespace engine

// A crafting station: opens the shared crafting menu with the station's recipes, hiding the
// ones whose output must be learned first, and tells the player why a craft there failed.
// Content fields: those of the base.
class CraftingItemInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<engine::InvMenuOpener> craftingMenuOpener;
    engine::Ref<engine::InvCrafter> crafter;
    engine::Ref<engine::InvInventoryGrid> craftingGrid;

    // One flag per recipe of the crafter, in its order, from the last opening: shown or not.
    const std::vector<bool>& recipeShownFlags() const { return recipeShownFlags_; }

    void Start() override;
    void Interact() override;
    void OnDestroy() override;

private:
    std::vector<bool> recipeShownFlags_;
    engine::Ref<engine::InvCraftingMenu> menu_;
    int resultHandle_ = 0;
};
