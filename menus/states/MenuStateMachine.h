#pragma once

#include <array>

#include "core/events/Event.h"
#include "menus/states/Menu.h"
#include "menus/states/MenuState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Menu {

class PianoMenuState;

// Owns the answer to which full-screen menu is open. The states are components on the
// machine's own object; the None state is current at start.
class MenuStateMachine : public engine::Component {
public:
    // Finds the states on this object and initialises them in their fixed order.
    void Awake() override;

    // Opens, switches or closes (None) a menu; a request for the open menu toggles it.
    void HandleInput(Menu menuEnum);
    void CallMenuStateChanged();

    // Raised after every switch with the requested value, never after a toggle.
    Event<Menu> MenuStateChanged;

    Menu menu() const { return menu_; }
    MenuState* menuState() const { return menuState_.get(); }
    // The state answering to a value, or none when this machine has no such state.
    MenuState* StateFor(Menu value) const;
    // The machine's state per menu, empty where its object holds none.
    MenuState* inventoryMenu() const { return StateFor(Menu::Inventory); }
    MenuState* storageMenu() const { return StateFor(Menu::Storage); }
    MenuState* craftingMenu() const { return StateFor(Menu::Crafting); }
    MenuState* shopMenu() const { return StateFor(Menu::Shop); }
    MenuState* chestMenu() const { return StateFor(Menu::Chest); }
    MenuState* upgradeMenu() const { return StateFor(Menu::Upgrade); }
    MenuState* noneMenu() const { return StateFor(Menu::None); }
    MenuState* fishingMenu() const { return StateFor(Menu::Fishing); }
    MenuState* animalDataMenu() const { return StateFor(Menu::AnimalData); }
    MenuState* dialogueMenu() const { return StateFor(Menu::Dialogue); }
    MenuState* playerCustomisationMenu() const { return StateFor(Menu::PlayerCustomisation); }
    MenuState* cookingMenu() const { return StateFor(Menu::Cooking); }
    MenuState* tutorialMenu() const { return StateFor(Menu::Tutorial); }
    PianoMenuState* pianoMenu() const;

private:
    friend class MenuState;
    void BeginSwitch() { menuState_.reset(); }
    void EndSwitch(MenuState* state) { menuState_ = state; }

    std::array<engine::Ref<MenuState>, kMenuCount> states_;
    engine::Ref<MenuState> menuState_;
    Menu menu_ = Menu::None;
};

}  // namespace BrindleMark::Menu
