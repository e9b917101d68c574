/*
 * Ties the upgrade screen to the shared DisplayPanelMenuState behaviour by naming its menu id,
 * game mode, panel and close control.
 */
#pragma once

#include "menus/states/DisplayPanelMenuState.h"

namespace BrindleMark::Menu {

// The upgrade screen as a menu.
class UpgradeMenuState : public DisplayPanelMenuState {
public:
    // "upgradeDispleayPanel", "closeButton".
    void Configure(const engine::ConfigNode& fields) override;
    Menu OwnMenu() const override { return Menu::Upgrade; }
    engine::Ref<engine::InvDisplayPanel> upgradeDispleayPanel;
    engine::Ref<engine::InvActionButton> closeButton;

protected:
    GameMode OwnMode() const override { return GameMode::MenuUpgrade; }
    engine::InvDisplayPanel* Panel() const override { return upgradeDispleayPanel.get(); }
    // Without a configured close button the list still has its one entry, which is null.
    std::vector<engine::InvActionButton*> CloseControls() const override { return {closeButton.get()}; }
};

}  // namespace BrindleMark::Menu
