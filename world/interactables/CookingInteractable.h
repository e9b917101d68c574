#pragma once

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

class InventoryIndexesInfo;

namespace engine {
class InvCrafter;
class InvInventory;
}  // namespace engine

namespace BrindleMark::Crafting {
class PlayerSkillLevelChecker;
}

// A cooking station: hands its pot, slot memory and recipes to the cooking menu, then opens it,
// when the skill allows.
// Content fields: those of the base, "cookingInventory", "crafter", "inventoryIndexesInfo",
// "playerSkillLevelChecker" (paths; else the first of each on this object or above it; the
// checker may be absent).
class CookingInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<engine::InvInventory> cookingInventory;
    engine::Ref<engine::InvCrafter> crafter;
    engine::Ref<InventoryIndexesInfo> inventoryIndexesInfo;
    engine::Ref<BrindleMark::Crafting::PlayerSkillLevelChecker> playerSkillLevelChecker;

    bool PlayerSkillLevelAllowsToCraft() const;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Interact() override;
};
