#pragma once

#include <string>

#include "menus/states/Menu.h"

class ItemInteractable;

namespace engine {
class InvInventory;
class InvShopMenu;
}  // namespace engine

// What world interactables reach of the player and the menus; each is a no-op (menus: logged)
// when what it needs is absent.
namespace interactables {

inline const std::string kPlayerTag = "Player";

// The last active controller is a gamepad or a custom controller.
bool GamepadInUse();
void RegisterWithPlayer(ItemInteractable& interactable);
void UnregisterFromPlayer(ItemInteractable& interactable);
// Null without a player or an inventory on it.
engine::InvInventory* PlayerInventory();
void WriteMessage(const std::string& text);
// The game's shop screen; null (logged) without the menu locator.
engine::InvShopMenu* ShopMenu();
// Asks the menu state machine for a menu; false when there is none.
bool RequestMenu(BrindleMark::Menu::Menu menu);

}  // namespace interactables
