#pragma once

#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

namespace ui {
class Selectable;
}

// The panel of the player's inventory screen, the panel "Main Menu". Configured as any display
// panel. Its tab buttons open sub-panels inside it.
class InvMainMenu : public InvDisplayPanel {
public:
    // Opens the sub-panel from this menu and rebuilds the gamepad links for it, naming the tab
    // button that asked; the tab shown before closes first.
    void OpenTab(InvDisplayPanel& subPanel, ui::Selectable* tabButton = nullptr);
    InvDisplayPanel* CurrentTab() const { return currentTab_.get(); }

private:
    Ref<InvDisplayPanel> currentTab_;
};

}  // namespace engine
