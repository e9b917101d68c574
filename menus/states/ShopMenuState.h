/*
 * Supplies the menu id, game mode, panel and close control by which the shared
 * DisplayPanelMenuState knows the shop screen.
 */
#pragma once

#include "menus/states/DisplayPanelMenuState.h"

namespace BrindleMark::Menu {

// The shop screen as a menu.
class ShopMenuState : public DisplayPanelMenuState {
public:
    // "shopDisplayPanel", "closeButton".
    void Configure(const engine::ConfigNode& fields) override;
    Menu OwnMenu() const override { return Menu::Shop; }
    engine::Ref<engine::InvDisplayPanel> shopDisplayPanel;
    engine::Ref<engine::InvActionButton> closeButton;

protected:
    GameMode OwnMode() const override { return GameMode::MenuShop; }
    engine::InvDisplayPanel* Panel() const override { return shopDisplayPanel.get(); }
    // The list has one entry even when no close button is configured; that entry is then null.
    std::vector<engine::InvActionButton*> CloseControls() const override { return {closeButton.get()}; }
};

}  // namespace BrindleMark::Menu
