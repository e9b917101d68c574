/*
 * Runs a cooking station's screen: on top of the shared panel handling it tells the cooking
 * manager when cooking starts and stops, and ties the station's inventory and slot memory to the
 * screen. SetCookingInfo comes before the menu is opened; it stores the station and wires it up.
 * Open then shows the panel. Close hides it and stops the slot memory, but keeps the station
 * references.
 */
#include "menus/states/CookingMenuState.h"

#include "items/cooking/CookingManager.h"
#include "items/cooking/InventoryIndexesInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryBinding.h"
#include "platform/inventory/InvInventoryGrid.h"

namespace BrindleMark::Menu {

void CookingMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("cookingDisplayPanel", cookingDisplayPanel);
    fields.Reference("closeButton", closeButton);
    fields.Reference("binding", binding);
    fields.Reference("itemViewSlotsContainerBase", itemViewSlotsContainerBase);
    fields.Reference("cookingManager", cookingManager);
}

void CookingMenuState::Open() {
    DisplayPanelMenuState::Open();
    if (Cooking::CookingManager* manager = cookingManager.get())
        manager->CookingActive();
    else
        engine::Log::Error("The cooking menu on " + gameObject().name() + " has no cooking manager");
}

// Replaces the base Close instead of calling it: the manager goes inactive before the panel
// closes, and the slot memory is still listening while it does.
void CookingMenuState::Close() {
    RestoreMode();
    if (Cooking::CookingManager* manager = cookingManager.get()) manager->CookingInactive();
    if (engine::InvDisplayPanel* panel = Panel()) panel->SmartClose();
    if (InventoryIndexesInfo* info = inventoryIndexesInfo.get()) info->StopListening();
}

void CookingMenuState::SetCookingInfo(engine::InvInventory* cookingInventory_,
                                      InventoryIndexesInfo* inventoryIndexesInfo_, engine::InvCrafter* crafter) {
    // A station still bound from an earlier hand-over would otherwise go on following the screen.
    if (InventoryIndexesInfo* earlier = inventoryIndexesInfo.get(); earlier && earlier != inventoryIndexesInfo_)
        earlier->StopListening();
    cookingInventory = cookingInventory_;
    inventoryIndexesInfo = inventoryIndexesInfo_;
    // The same station handed over twice is not stopped first: StartListening is simply called on
    // it again.
    if (inventoryIndexesInfo_)
        inventoryIndexesInfo_->StartListening(itemViewSlotsContainerBase.get(), cookingDisplayPanel.get());
    else
        engine::Log::Error("The cooking menu was handed a station without its slot memory");
    if (Cooking::CookingManager* manager = cookingManager.get()) manager->Init(cookingInventory_, crafter);
    // Bound last, when the slot memory is already listening and the manager has been initialised
    // with the same inventory.
    if (engine::InvInventoryBinding* panelBinding = binding.get()) panelBinding->BindInventory(cookingInventory_);
}

HOLLOWMERE_REGISTER_COMPONENT(CookingMenuState)

}  // namespace BrindleMark::Menu
