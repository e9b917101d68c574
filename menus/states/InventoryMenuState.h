#pragma once

#include "menus/states/MenuState.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/inventory/InvDisplayPanel.h"

class PlayerInventoryInput;

namespace BrindleMark::Menu {

// The player's inventory as a menu: the framework's "Main Menu" panel, with an open button that
// only works while no menu is open.
class InventoryMenuState : public MenuState {
public:
    // "playerInventoryInput" (else the player's own), "closeButton", "openButton",
    // "hotbarDisplayPanel".
    void Configure(const engine::ConfigNode& fields) override;
    void Init(MenuStateMachine* menuStateMachine, Menu menu) override;
    void Open() override;
    void Close() override;
    void OnDestroy() override;
    Menu OwnMenu() const override { return Menu::Inventory; }

    // The open button is interactable exactly while no menu is open.
    void EnableDisableOpenButton(Menu menu);

    engine::Ref<PlayerInventoryInput> playerInventoryInput;
    engine::Ref<engine::InvActionButton> closeButton;
    engine::Ref<engine::InvActionButton> openButton;
    engine::Ref<engine::InvDisplayPanel> hotbarDisplayPanel;

private:
    void OnOpenButton();
    PlayerInventoryInput* Input();

    engine::Ref<MenuStateMachine> subscribedTo_;
};

}  // namespace BrindleMark::Menu
