/*
 * Connects the tab request events to the InvMainMenu component on the same object. The first
 * OnEnable looks the menu up, and each enable and disable pair then adds and removes the two
 * subscriptions. A request that arrives while the menu reference is empty does nothing.
 */
#include "menus/ui/MainMenuInput.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvMainMenu.h"

namespace BrindleMark::UI {

void MainMenuInput::Initialize() {
    mainMenu = GetComponent<engine::InvMainMenu>();
    initialized = true;
}

void MainMenuInput::OnEnable() {
    if (!initialized) Initialize();
    // Keeps a repeated OnEnable from subscribing twice, which would make one request turn two
    // pages.
    if (subscribed_) return;
    EventHandler::MenuNextTabRequested.Subscribe(this, &MainMenuInput::NextTab);
    EventHandler::MenuPreviousTabRequested.Subscribe(this, &MainMenuInput::PreviousTab);
    subscribed_ = true;
}

void MainMenuInput::OnDisable() {
    if (!subscribed_) return;
    EventHandler::MenuNextTabRequested.Unsubscribe(this, &MainMenuInput::NextTab);
    EventHandler::MenuPreviousTabRequested.Unsubscribe(this, &MainMenuInput::PreviousTab);
    subscribed_ = false;
}

void MainMenuInput::NextTab() {
    if (engine::InvMainMenu* menu = mainMenu.get()) menu->OpenNext();
}

void MainMenuInput::PreviousTab() {
    if (engine::InvMainMenu* menu = mainMenu.get()) menu->OpenPrevious();
}

HOLLOWMERE_REGISTER_COMPONENT(MainMenuInput)

}  // namespace BrindleMark::UI
