#pragma once

#include "menus/states/DisplayPanelMenuState.h"

namespace BrindleMark::Menu {

// An unlocked chest's screen as a menu.
class ChestMenuState : public DisplayPanelMenuState {
public:
    // "chestDisplayPanel", "closeButton", "closeTakeAllButton", "closeCancelButton".
    void Configure(const engine::ConfigNode& fields) override;
    Menu OwnMenu() const override { return Menu::Chest; }
    // What each of the chest screen's three close controls does.
    void CloseMenu() { RequestClose(); }

    engine::Ref<engine::InvDisplayPanel> chestDisplayPanel;
    engine::Ref<engine::InvActionButton> closeButton;
    engine::Ref<engine::InvActionButton> closeTakeAllButton;
    engine::Ref<engine::InvActionButton> closeCancelButton;

protected:
    GameMode OwnMode() const override { return GameMode::MenuChest; }
    engine::InvDisplayPanel* Panel() const override { return chestDisplayPanel.get(); }
    std::vector<engine::InvActionButton*> CloseControls() const override {
        return {closeButton.get(), closeTakeAllButton.get(), closeCancelButton.get()};
    }
};

}  // namespace BrindleMark::Menu
