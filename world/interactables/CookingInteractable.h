#pragma once

#include <functional>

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

// A cooking station: opens the cooking menu on the station's plate when the skill allows.
// Content fields: those of the base, "cookingInventory", "crafter", "inventoryIndexesInfo",
// "playerSkillLevelChecker" (paths; else the first of each on this object or above it; the
// checker may be absent).
class CookingInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<engine::InvInventory> cookingInventory;
    engine::Ref<engine::InvCrafter> crafter;
    engine::Ref<InventoryIndexesInfo> inventoryIndexesInfo;
    engine::Ref<BrindleMark::Crafting::PlayerSkillLevelChecker> playerSkillLevelChecker;

    // Where the cooking menu takes the station's inventory, slot memory and crafter; the
    // menu state sets it while it exists.
    using CookingInfoReceiver = std::function<void(engine::InvInventory*, InventoryIndexesInfo*, engine::InvCrafter*)>;
    static void SetCookingInfoReceiver(CookingInfoReceiver receiver);

    bool PlayerSkillLevelAllowsToCraft() const;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Interact() override;
};
