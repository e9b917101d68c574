/*
 * Gives interactables their access to the player and the menus. The player and the menu locator
 * are looked up again on each call and nothing is kept between calls, so either may appear or go
 * at any time without setup here.
 */
#include "world/interactables/InteractableServices.h"

#include "menus/states/MenuLocator.h"
#include "platform/engine/Log.h"
#include "platform/input/InputMapper.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"
#include "player/interaction/PlayerInteractablesRegister.h"

namespace interactables {

namespace {
// Null covers both a player that is gone and one without a register; adding and removing then do
// nothing.
PlayerInteractablesRegister* Register() {
    Player* player = Player::Instance();
    return engine::IsAlive(player) ? player->playerInteractablesRegister.get() : nullptr;
}
}  // namespace

// Any other controller type counts as no gamepad, which keeps gamepad-only icons from being shown.
bool GamepadInUse() {
    const int type = PlayerInput::LastActiveControllerType();
    return type == static_cast<int>(engine::ControllerType::Joystick) ||
           type == static_cast<int>(engine::ControllerType::Custom);
}

void RegisterWithPlayer(ItemInteractable& interactable) {
    if (auto* reg = Register()) reg->Add(interactable);
}

void UnregisterFromPlayer(ItemInteractable& interactable) {
    if (auto* reg = Register()) reg->Remove(interactable);
}

engine::InvInventory* PlayerInventory() {
    Player* player = Player::Instance();
    return engine::IsAlive(player) ? player->playerInventory.get() : nullptr;
}

// Text with no message queue to go to ends up in the log, so it can still be read there.
void WriteMessage(const std::string& text) {
    Player* player = Player::Instance();
    if (engine::IsAlive(player) && player->messageQueue)
        player->messageQueue->Write(text);
    else
        engine::Log::Info("Message: " + text);
}

engine::InvShopMenu* ShopMenu() {
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    engine::InvShopMenu* menu = engine::IsAlive(locator) ? locator->ShopMenu() : nullptr;
    if (!menu) engine::Log::Error("No shop menu to open a shop in");
    return menu;
}

bool RequestMenu(BrindleMark::Menu::Menu menu) {
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    auto* machine = engine::IsAlive(locator) ? locator->MenuStateMachine() : nullptr;
    if (!machine) {
        engine::Log::Error("No menu state machine to open the menu " + std::string(BrindleMark::Menu::MenuName(menu)));
        return false;
    }
    // True means that the machine was given the request; nothing here checks whether the menu is
    // now open.
    machine->HandleInput(menu);
    return true;
}

}  // namespace interactables
