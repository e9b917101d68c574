#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

namespace BrindleMark::NPC {
class NPCUpgradesToItems;
}

// The place that opens a villager's upgrade panel. Content fields: those of the base,
// "npcUpgrades" (path of the object whose NPCUpgradesToItems is opened), or
// "npcUpgradesVillager" (the name of a villager of the persistent scene who keeps it); else the
// first one on this object or above it.
class UpgradeItemInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<BrindleMark::NPC::NPCUpgradesToItems> npcUpgrades;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Interact() override;

private:
    engine::Ref<engine::GameObject> npcUpgradesObject_;
    std::string npcUpgradesVillager_;
};
