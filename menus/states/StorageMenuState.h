/*
 * Answers the questions DisplayPanelMenuState leaves to its subclasses for the storage screen:
 * menu id, game mode, panel and close control.
 */
#pragma once

#include "menus/states/DisplayPanelMenuState.h"

namespace BrindleMark::Menu {

// The storage screen as a menu.
class StorageMenuState : public DisplayPanelMenuState {
public:
    // "storageDisplayPanel", "closeButton".
    void Configure(const engine::ConfigNode& fields) override;
    Menu OwnMenu() const override { return Menu::Storage; }
    engine::Ref<engine::InvDisplayPanel> storageDisplayPanel;
    engine::Ref<engine::InvActionButton> closeButton;

protected:
    GameMode OwnMode() const override { return GameMode::MenuStorage; }
    engine::InvDisplayPanel* Panel() const override { return storageDisplayPanel.get(); }
    // One entry is returned in either case, a null one when closeButton is not set.
    std::vector<engine::InvActionButton*> CloseControls() const override { return {closeButton.get()}; }
};

}  // namespace BrindleMark::Menu
