/*
 * Connects a cooking station to the cooking menu. Configure reads the references from content and
 * Start fills the ones still null from this object or its parents, so Start has to come second.
 * Interact then passes them to the menu state and asks for the cooking menu.
 */
#include "world/interactables/CookingInteractable.h"

#include "items/cooking/InventoryIndexesInfo.h"
#include "items/crafting/PlayerSkillLevelChecker.h"
#include "menus/states/CookingMenuState.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvInventory.h"
#include "world/interactables/InteractableServices.h"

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

// A station without a checker has no skill requirement, so it lets the player cook.
bool CookingInteractable::PlayerSkillLevelAllowsToCraft() const {
    return !playerSkillLevelChecker || playerSkillLevelChecker->Check(true);
}

void CookingInteractable::Interact() {
    if (!IconShown() || !PlayerSkillLevelAllowsToCraft()) return;
    // The station's objects go to the menu state before the menu is requested, so it opens with
    // this station's data and not with another's. Without a menu state the error is logged, and
    // the request below still goes out.
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    if (auto* menu = engine::IsAlive(locator) ? locator->CookingMenuState() : nullptr)
        menu->SetCookingInfo(cookingInventory.get(), inventoryIndexesInfo.get(), crafter.get());
    else
        engine::Log::Error("CookingInteractable: no cooking menu to hand " + gameObject().name() + " to");
    interactables::RequestMenu(BrindleMark::Menu::Menu::Cooking);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(CookingInteractable)
