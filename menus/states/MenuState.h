#pragma once

#include "core/events/Event.h"
#include "core/types/GameMode.h"
#include "menus/states/Menu.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Menu {

class MenuStateMachine;

// One full-screen menu of the state machine. Only the machine and the state's own close
// controls drive it, through HandleInput.
class MenuState : public engine::Component {
public:
    // Raised on every way out of the state (switch away or toggle off), before Close runs.
    Event<> OnClose;

    virtual void Init(MenuStateMachine* menuStateMachine, Menu menu);
    // Remembers the player's mode and switches to the main-menu mode.
    virtual void Open();
    // Restores the mode remembered by Open.
    virtual void Close();
    // The member of Menu this kind of state serves.
    virtual Menu OwnMenu() const = 0;

    void HandleInput(Menu newMenu);
    void ChangeMenuTo(Menu newMenu);
    // What every close control does: the request None through the machine.
    void RequestClose();

    Menu menu() const { return menu_; }
    bool opened() const { return opened_; }
    MenuStateMachine* menuStateMachine() const { return menuStateMachine_.get(); }
    GameMode gameModeBeforeOpeningMenu() const { return gameModeBeforeOpeningMenu_; }

protected:
    void RememberModeAndChangeTo(GameMode mode);
    void RestoreMode();

private:
    Menu menu_ = Menu::None;
    bool opened_ = false;
    engine::Ref<MenuStateMachine> menuStateMachine_;
    GameMode gameModeBeforeOpeningMenu_ = GameMode::Default;
};

}  // namespace BrindleMark::Menu
