#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

namespace BrindleMark::NPC {
class NPCShop;
}

// The counter of a villager's shop. Content fields: those of the base, "npcShop" (path of the
// object whose NPCShop is opened), or "npcShopVillager" (the name of a villager of the persistent
// scene who keeps it); else the first one on this object or above it.
class TradingItemInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<BrindleMark::NPC::NPCShop> npcShop;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Interact() override;

private:
    engine::Ref<engine::GameObject> npcShopObject_;
    std::string npcShopVillager_;
};
