/*
 * Looks for a shop at start and opens it on interaction. Configure only stores the object
 * reference and the villager's name; Start turns them into npcShop, which Interact needs.
 */
#include "world/interactables/TradingItemInteractable.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "villagers/shops/NPCShop.h"

void TradingItemInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("npcShop", npcShopObject_);
    npcShopVillager_ = fields.String("npcShopVillager");
}

void TradingItemInteractable::Start() {
    if (npcShopObject_) npcShop = npcShopObject_->GetComponent<BrindleMark::NPC::NPCShop>();
    // Each source is tried only while npcShop is still null, so a referenced object without an
    // NPCShop falls through to the villager and then to the parents.
    if (!npcShop && !npcShopVillager_.empty())
        if (engine::GameObject* villager = engine::GameObject::Find(npcShopVillager_))
            npcShop = villager->GetComponentInChildren<BrindleMark::NPC::NPCShop>(true);
    if (!npcShop) npcShop = GetComponentInParent<BrindleMark::NPC::NPCShop>();
    if (!npcShop) engine::Log::Error("TradingItemInteractable: " + gameObject().name() + " has no shop to open");
}

void TradingItemInteractable::Interact() {
    if (!IconShown() || !npcShop) return;
    npcShop->Open();
}

HOLLOWMERE_REGISTER_COMPONENT(TradingItemInteractable)
