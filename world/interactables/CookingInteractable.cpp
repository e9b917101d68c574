#include "world/interactables/CookingInteractable.h"

#include "items/cooking/InventoryIndexesInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvInventory.h"
#include "world/interactables/InteractableServices.h"
#include "world/interactables/PlayerSkillLevelChecker.h"

namespace {
CookingInteractable::CookingInfoReceiver& Receiver() {
    static CookingInteractable::CookingInfoReceiver receiver;
    return receiver;
}
}  // namespace

void CookingInteractable::SetCookingInfoReceiver(CookingInfoReceiver receiver) {
    Receiver() = std::move(receiver);
}

void CookingInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("cookingInventory", cookingInventory);
    fields.Reference("crafter", crafter);
    fields.Reference("inventoryIndexesInfo", inventoryIndexesInfo);
    fields.Reference("playerSkillLevelChecker", playerSkillLevelChecker);
}

void CookingInteractable::Start() {
    if (!cookingInventory) cookingInventory = GetComponentInParent<engine::InvInventory>();
    if (!crafter) crafter = GetComponentInParent<engine::InvCrafter>();
    if (!inventoryIndexesInfo) inventoryIndexesInfo = GetComponentInParent<InventoryIndexesInfo>();
    if (!playerSkillLevelChecker)
        playerSkillLevelChecker = GetComponentInParent<BrindleMark::Crafting::PlayerSkillLevelChecker>();
}

bool CookingInteractable::PlayerSkillLevelAllowsToCraft() const {
    return !playerSkillLevelChecker || playerSkillLevelChecker->Check(true);
}

void CookingInteractable::Interact() {
    if (!IconShown() || !PlayerSkillLevelAllowsToCraft()) return;
    if (Receiver()) Receiver()(cookingInventory.get(), inventoryIndexesInfo.get(), crafter.get());
    interactables::RequestMenu(BrindleMark::Menu::Menu::Cooking);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(CookingInteractable)
