/*
 * Opens and closes the player's inventory through PlayerInventoryInput and runs the button that
 * opens it. A press on the open button becomes a machine request, which comes back as Open if the
 * switch goes through. The machine's MenuStateChanged event feeds EnableDisableOpenButton, so the
 * button follows each switch, whichever menu caused it.
 */
#include "menus/states/InventoryMenuState.h"

#include <string>

#include "menus/states/MenuStateMachine.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/Player.h"
#include "player/input/PlayerInventoryInput.h"

namespace BrindleMark::Menu {

void InventoryMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("playerInventoryInput", playerInventoryInput);
    fields.Reference("closeButton", closeButton);
    fields.Reference("openButton", openButton);
    fields.Reference("hotbarDisplayPanel", hotbarDisplayPanel);
}

void InventoryMenuState::Init(MenuStateMachine* menuStateMachine, Menu menu) {
    MenuState::Init(menuStateMachine, menu);
    const engine::Ref<InventoryMenuState> self(this);
    if (closeButton)
        closeButton->onSubmit().AddListener([self] {
            if (self) self->RequestClose();
        });
    if (openButton)
        openButton->onSubmit().AddListener([self] {
            if (self) self->OnOpenButton();
        });
    // Checked so that a repeated Init does not subscribe twice; the machine is remembered because
    // OnDestroy must unsubscribe from the same one.
    if (menuStateMachine && !subscribedTo_) {
        menuStateMachine->MenuStateChanged.Subscribe(this, &InventoryMenuState::EnableDisableOpenButton);
        subscribedTo_ = menuStateMachine;
    }
}

void InventoryMenuState::OnDestroy() {
    if (MenuStateMachine* machine = subscribedTo_.get())
        machine->MenuStateChanged.Unsubscribe(this, &InventoryMenuState::EnableDisableOpenButton);
    subscribedTo_.reset();
}

void InventoryMenuState::EnableDisableOpenButton(Menu menu) {
    // After a switch to Chest the button is off; the switch back to None turns it on again.
    if (openButton) openButton->SetInteractable(menu == Menu::None);
}

void InventoryMenuState::OnOpenButton() {
    MenuStateMachine* machine = menuStateMachine();
    if (!machine) return;
    // A second guard behind the button's interactable flag; the message says that going to the
    // Inventory menu is forbidden.
    if (machine->menu() != Menu::None) {
        engine::Log::Warning("Переход в меню " + std::string(MenuName(Menu::Inventory)) + " запрещен.");
        return;
    }
    machine->HandleInput(Menu::Inventory);
}

PlayerInventoryInput* InventoryMenuState::Input() {
    if (!playerInventoryInput)
        if (Player* player = Player::Instance()) playerInventoryInput = player->GetComponent<PlayerInventoryInput>();
    // Logged at each call that finds nothing; Open and Close have by then already changed the
    // mode.
    if (!playerInventoryInput) engine::Log::Error("The inventory menu has no player inventory input");
    return playerInventoryInput.get();
}

void InventoryMenuState::Open() {
    MenuState::Open();
    if (PlayerInventoryInput* input = Input()) input->OpenInventory();
}

void InventoryMenuState::Close() {
    MenuState::Close();
    if (PlayerInventoryInput* input = Input()) input->CloseAllPanels();
    // Comes after CloseAllPanels, so the hotbar panel is opened last.
    if (hotbarDisplayPanel) hotbarDisplayPanel->SmartOpen();
}

HOLLOWMERE_REGISTER_COMPONENT(InventoryMenuState)

}  // namespace BrindleMark::Menu
