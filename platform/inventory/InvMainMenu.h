#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

namespace ui {
class Button;
class Selectable;
}  // namespace ui

// The panel of the player's inventory screen, the panel "Main Menu". Configured as any display
// panel, with its tabs: "tabs": [{"button": "<path>", "panel": "<path>"}]. Pressing or
// submitting a tab's button opens the tab's sub-panel inside the menu.
class InvMainMenu : public InvDisplayPanel {
public:
    struct Tab {
        Ref<ui::Button> button;
        Ref<InvDisplayPanel> panel;
    };

    void Configure(const ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Opens the sub-panel from this menu and rebuilds the gamepad links for it, naming the tab
    // button that asked; the tab shown before closes first.
    void OpenTab(InvDisplayPanel& subPanel, ui::Selectable* tabButton = nullptr);
    // Opens the tab after (before) the one shown, wrapping around the authored order; the first
    // (last) when none is shown. Tabs lacking their button or panel are passed over.
    void OpenNext();
    void OpenPrevious();
    InvDisplayPanel* CurrentTab() const { return currentTab_.get(); }
    const std::vector<Tab>& Tabs() const { return tabs_; }

private:
    void OpenBeside(int step);

    std::vector<Tab> tabs_;
    // One listener per tab while the menu is enabled; 0 for none.
    std::vector<int> tabListeners_;
    Ref<InvDisplayPanel> currentTab_;
};

}  // namespace engine
