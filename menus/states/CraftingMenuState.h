/*
 * Plugs the crafting screen into DisplayPanelMenuState by supplying the mode, the panel and the
 * close control it asks for.
 */
#pragma once

#include "menus/states/DisplayPanelMenuState.h"

namespace BrindleMark::Menu {

// The crafting screen as a menu.
class CraftingMenuState : public DisplayPanelMenuState {
public:
    // "craftingDisplayPanel", "closeButton".
    void Configure(const engine::ConfigNode& fields) override;
    Menu OwnMenu() const override { return Menu::Crafting; }
    // May stay empty: the base then logs an error on opening, but still switches the mode.
    engine::Ref<engine::InvDisplayPanel> craftingDisplayPanel;
    engine::Ref<engine::InvActionButton> closeButton;

protected:
    GameMode OwnMode() const override { return GameMode::MenuCrafting; }
    engine::InvDisplayPanel* Panel() const override { return craftingDisplayPanel.get(); }
    // An empty button is passed on as null, which the base's Init skips.
    std::vector<engine::InvActionButton*> CloseControls() const override { return {closeButton.get()}; }
};

}  // namespace BrindleMark::Menu
