/*
 * Fills the references that MenuLocator hands out. Configure reads them from the config; Awake
 * then looks on the locator's own object for the state machine and the menu states that are still
 * empty. The framework's menus have no such fallback and depend on their configured paths.
 */
#include "menus/states/MenuLocator.h"

#include "menus/states/AnimalDataMenuState.h"
#include "menus/states/CookingMenuState.h"
#include "menus/states/DialogueMenuState.h"
#include "menus/states/TutorialMenuState.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvCraftingMenu.h"
#include "platform/inventory/InvLockedChest.h"
#include "platform/inventory/InvMainMenu.h"
#include "platform/inventory/InvPanelManager.h"
#include "platform/inventory/InvShopMenu.h"
#include "platform/inventory/StorageMenu.h"

namespace BrindleMark::Menu {

void MenuLocator::Configure(const engine::ConfigNode& fields) {
    fields.Reference("displayPanelManager", displayPanelManager);
    fields.Reference("menuStateMachine", menuStateMachine);
    fields.Reference("storageMenu", storageMenu);
    fields.Reference("mainMenu", mainMenu);
    fields.Reference("craftingMenu", craftingMenu);
    fields.Reference("shopMenu", shopMenu);
    fields.Reference("chestMenu", chestMenu);
    fields.Reference("dialogueMenuState", dialogueMenuState);
    fields.Reference("animalDataMenu", animalDataMenu);
    fields.Reference("cookingMenuState", cookingMenuState);
    fields.Reference("tutorialMenuState", tutorialMenuState);
}

void MenuLocator::Awake() {
    Singleton::Awake();
    // A reference that is already set is kept. The full type names are needed: inside the class,
    // MenuStateMachine and DialogueMenuState name the getters, which hide the types.
    // AnimalDataMenuState shares its name with no getter and can stay short.
    if (!menuStateMachine) menuStateMachine = GetComponent<BrindleMark::Menu::MenuStateMachine>();
    if (!dialogueMenuState) dialogueMenuState = GetComponent<BrindleMark::Menu::DialogueMenuState>();
    if (!animalDataMenu) animalDataMenu = GetComponent<AnimalDataMenuState>();
    if (!cookingMenuState) cookingMenuState = GetComponent<BrindleMark::Menu::CookingMenuState>();
    if (!tutorialMenuState) tutorialMenuState = GetComponent<BrindleMark::Menu::TutorialMenuState>();
}

HOLLOWMERE_REGISTER_COMPONENT(MenuLocator)

}  // namespace BrindleMark::Menu
