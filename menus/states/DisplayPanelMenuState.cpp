/*
 * Opens and closes a menu's display panel for subclasses that supply the mode, the panel and the
 * close controls. Init wires the controls to RequestClose; Open and Close ask for the panel anew
 * at each call.
 */
#include "menus/states/DisplayPanelMenuState.h"

#include <string>

#include "menus/states/MenuStateMachine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Menu {

// CloseControls is read only here, so the buttons must be configured before Init; one set later
// gets no listener.
void DisplayPanelMenuState::Init(MenuStateMachine* menuStateMachine, Menu menu) {
    MenuState::Init(menuStateMachine, menu);
    const engine::Ref<DisplayPanelMenuState> self(this);
    for (engine::InvActionButton* button : CloseControls())
        if (button)
            button->onSubmit().AddListener([self] {
                if (self) self->RequestClose();
            });
}

void DisplayPanelMenuState::Open() {
    RememberModeAndChangeTo(OwnMode());
    if (engine::InvDisplayPanel* panel = Panel())
        panel->SmartOpen();
    else
        engine::Log::Error("The " + std::string(MenuName(menu())) + " menu on " + gameObject().name() +
                           " has no display panel to show");
}

void DisplayPanelMenuState::Close() {
    RestoreMode();
    if (engine::InvDisplayPanel* panel = Panel()) panel->SmartClose();
}

}  // namespace BrindleMark::Menu
