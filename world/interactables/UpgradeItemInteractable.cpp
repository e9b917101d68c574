/*
 * Looks for an upgrade panel at start and opens it on interaction. Configure only stores the two
 * ways to find it, Start resolves them into npcUpgrades, and Interact does nothing if that failed.
 */
#include "world/interactables/UpgradeItemInteractable.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "villagers/shops/NPCUpgradesToItems.h"

void UpgradeItemInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("npcUpgrades", npcUpgradesObject_);
    npcUpgradesVillager_ = fields.String("npcUpgradesVillager");
}

void UpgradeItemInteractable::Start() {
    if (npcUpgradesObject_) npcUpgrades = npcUpgradesObject_->GetComponent<BrindleMark::NPC::NPCUpgradesToItems>();
    // The villager's name counts only when the object reference was unset or its object had no
    // NPCUpgradesToItems; the search upwards from this object comes last, and an error is logged
    // if that fails too.
    if (!npcUpgrades && !npcUpgradesVillager_.empty())
        if (engine::GameObject* villager = engine::GameObject::Find(npcUpgradesVillager_))
            npcUpgrades = villager->GetComponentInChildren<BrindleMark::NPC::NPCUpgradesToItems>(true);
    if (!npcUpgrades) npcUpgrades = GetComponentInParent<BrindleMark::NPC::NPCUpgradesToItems>();
    if (!npcUpgrades)
        engine::Log::Error("UpgradeItemInteractable: " + gameObject().name() + " has no upgrade panel to open");
}

void UpgradeItemInteractable::Interact() {
    if (!IconShown() || !npcUpgrades) return;
    npcUpgrades->Open();
}

HOLLOWMERE_REGISTER_COMPONENT(UpgradeItemInteractable)
