/*
 * Gives other code one place to reach the menu state machine, several menu states and the
 * framework's shared menus. The references are filled by Configure and completed in Awake; the
 * getters only read them and do no lookup. Code that runs before Awake can therefore get null for
 * a state without a configured path.
 */
#pragma once

#include "core/utils/Singleton.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/engine/Object.h"

namespace engine {
class InvChestMenu;
class InvCraftingMenu;
class InvMainMenu;
class InvPanelManager;
class InvShopMenu;
class StorageMenu;
}  // namespace engine

namespace BrindleMark::Menu {

class AnimalDataMenuState;
class CookingMenuState;
class DialogueMenuState;
class TutorialMenuState;

// Where other code finds the menu state machine and the inventory framework's shared menus.
class MenuLocator : public Utils::Singleton<MenuLocator> {
public:
    // "displayPanelManager", "menuStateMachine" (else this object's own), "storageMenu",
    // "mainMenu", "craftingMenu", "shopMenu", "chestMenu", "dialogueMenuState", "animalDataMenu",
    // "cookingMenuState", "tutorialMenuState":
    // paths of the objects (the states: else this object's own).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // The getters give null while their reference is empty, so callers must test the result before
    // using it.
    engine::InvPanelManager* DisplayPanelManager() const { return displayPanelManager.get(); }
    // The return type is spelled out in full because the getter has the same name as the type and
    // hides it inside the class.
    BrindleMark::Menu::MenuStateMachine* MenuStateMachine() const { return menuStateMachine.get(); }
    engine::StorageMenu* StorageMenu() const { return storageMenu.get(); }
    engine::InvMainMenu* MainMenu() const { return mainMenu.get(); }
    engine::InvCraftingMenu* CraftingMenu() const { return craftingMenu.get(); }
    engine::InvShopMenu* ShopMenu() const { return shopMenu.get(); }
    engine::InvChestMenu* ChestMenu() const { return chestMenu.get(); }
    BrindleMark::Menu::DialogueMenuState* DialogueMenuState() const { return dialogueMenuState.get(); }
    AnimalDataMenuState* AnimalDataMenu() const { return animalDataMenu.get(); }
    BrindleMark::Menu::CookingMenuState* CookingMenuState() const { return cookingMenuState.get(); }
    BrindleMark::Menu::TutorialMenuState* TutorialMenuState() const { return tutorialMenuState.get(); }

    // Public and writable: a value set before Awake is kept, as Awake fills only empty references.
    engine::Ref<engine::InvPanelManager> displayPanelManager;
    engine::Ref<BrindleMark::Menu::MenuStateMachine> menuStateMachine;
    engine::Ref<engine::StorageMenu> storageMenu;
    engine::Ref<engine::InvMainMenu> mainMenu;
    engine::Ref<engine::InvCraftingMenu> craftingMenu;
    engine::Ref<engine::InvShopMenu> shopMenu;
    engine::Ref<engine::InvChestMenu> chestMenu;
    engine::Ref<BrindleMark::Menu::DialogueMenuState> dialogueMenuState;
    engine::Ref<AnimalDataMenuState> animalDataMenu;
    engine::Ref<BrindleMark::Menu::CookingMenuState> cookingMenuState;
    engine::Ref<BrindleMark::Menu::TutorialMenuState> tutorialMenuState;
};

}  // namespace BrindleMark::Menu
