#pragma once

#include <vector>

#include "menus/states/MenuState.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/inventory/InvDisplayPanel.h"

namespace BrindleMark::Menu {

// A menu whose screen is one of the inventory framework's display panels: opening switches to
// the menu's own mode and then smart-opens the panel; closing restores the mode and then
// smart-closes it. Each close control requests None.
class DisplayPanelMenuState : public MenuState {
public:
    void Init(MenuStateMachine* menuStateMachine, Menu menu) override;
    void Open() override;
    void Close() override;

protected:
    virtual GameMode OwnMode() const = 0;
    virtual engine::InvDisplayPanel* Panel() const = 0;
    virtual std::vector<engine::InvActionButton*> CloseControls() const = 0;
};

}  // namespace BrindleMark::Menu
