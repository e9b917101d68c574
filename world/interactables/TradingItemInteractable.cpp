#include "world/interactables/TradingItemInteractable.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void TradingItemInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("npcShop", npcShopObject_);
}

void TradingItemInteractable::Start() {
    if (npcShopObject_) npcShop = npcShopObject_->GetComponent<INPCShop>();
    if (!npcShop) npcShop = GetComponentInParent<INPCShop>();
    if (!npcShop) engine::Log::Error("TradingItemInteractable: " + gameObject().name() + " has no shop to open");
}

void TradingItemInteractable::Interact() {
    if (!IconShown() || !npcShop) return;
    npcShop->Open();
}

HOLLOWMERE_REGISTER_COMPONENT(TradingItemInteractable)
