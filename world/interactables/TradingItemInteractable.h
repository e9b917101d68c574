#pragma once

#include "core/utils/InterfaceRef.h"
#include "world/interactables/INPCShop.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

// The counter of a villager's shop. Content fields: those of the base, "npcShop" (path of an
// object whose first INPCShop component is the shop; else the first one on this object or
// above it).
class TradingItemInteractable : public ItemInteractableWithTriggerSensor {
public:
    BrindleMark::Utils::InterfaceRef<INPCShop> npcShop;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Interact() override;

private:
    engine::Ref<engine::GameObject> npcShopObject_;
};
