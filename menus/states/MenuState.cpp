/*
 * Carries out a request on the current menu: another menu closes this one and opens the target,
 * the same menu toggles it. Requests come from the machine into the current state's HandleInput;
 * ChangeMenuTo then calls the target's HandleInput with the target's own value, which takes the
 * opening branch. The player's mode is saved on opening and restored on closing.
 */
#include "menus/states/MenuState.h"

#include <string>

#include "menus/states/MenuStateMachine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "player/Player.h"
#include "player/input/InputCategories.h"

namespace BrindleMark::Menu {

void MenuState::Init(MenuStateMachine* menuStateMachine, Menu menu) {
    menuStateMachine_ = menuStateMachine;
    menu_ = menu;
    opened_ = false;
}

namespace {

// The player's mode owner; none before the player exists (logged).
InputCategories* PlayerInputCategories() {
    Player* player = Player::Instance();
    InputCategories* categories = player ? player->GetInputCategories() : nullptr;
    if (!categories) engine::Log::Error("No player's input categories: the game mode stays as it is");
    return categories;
}

}  // namespace

void MenuState::Open() {
    RememberModeAndChangeTo(GameMode::MainMenu);
}

void MenuState::Close() {
    RestoreMode();
}

void MenuState::RememberModeAndChangeTo(GameMode mode) {
    InputCategories* categories = PlayerInputCategories();
    if (!categories) return;
    // With Inventory open, a request for Crafting first restores the mode from before Inventory,
    // so Crafting saves that one and not MainMenu.
    gameModeBeforeOpeningMenu_ = categories->CurrentGameMode();
    categories->ChangeGameMode(mode);
}

void MenuState::RestoreMode() {
    if (InputCategories* categories = PlayerInputCategories()) categories->ChangeGameMode(gameModeBeforeOpeningMenu_);
}

void MenuState::HandleInput(Menu newMenu) {
    if (newMenu != menu_) {
        OnClose.Raise();
        if (opened_) Close();
        opened_ = false;
        ChangeMenuTo(newMenu);
        return;
    }
    if (opened_) {
        OnClose.Raise();
        Close();
        opened_ = false;
        return;
    }
    Open();
    // Set only after Open returns, so opened() is still false while Open runs.
    opened_ = true;
}

void MenuState::ChangeMenuTo(Menu newMenu) {
    MenuStateMachine* machine = menuStateMachine_.get();
    MenuState* target = machine ? machine->StateFor(newMenu) : nullptr;
    if (!target) {
        engine::Log::Error("Menu state for " + std::string(MenuName(newMenu)) + " is missing; staying in " +
                           std::string(MenuName(menu_)));
        return;
    }
    // Leaves the machine without a current state, so it ignores a request made from the target's
    // Open instead of nesting a second switch.
    machine->BeginSwitch();
    engine::Time::SetTimeScale(0);
    target->HandleInput(newMenu);
    machine->EndSwitch(target);
    // The scale goes back to 1 just for these two; a switch to Crafting does not undo the 0 set
    // above.
    if (newMenu == Menu::Fishing || newMenu == Menu::None) engine::Time::SetTimeScale(1);
    machine->MenuStateChanged.Raise(machine->menu());
}

void MenuState::RequestClose() {
    if (MenuStateMachine* machine = menuStateMachine_.get()) machine->HandleInput(Menu::None);
}

}  // namespace BrindleMark::Menu
