#pragma once

#include "menus/states/DisplayPanelMenuState.h"

class InventoryIndexesInfo;

namespace engine {
class InvCrafter;
class InvInventory;
class InvInventoryBinding;
class InvInventoryGrid;
}  // namespace engine

namespace BrindleMark::Cooking {
class CookingManager;
}

namespace BrindleMark::Menu {

// A cooking station's screen as a menu. The station hands over its pot, slot memory and
// recipes first and requests the menu after; the screen keeps them until the next station.
class CookingMenuState : public DisplayPanelMenuState {
public:
    // "cookingDisplayPanel", "closeButton", "binding", "itemViewSlotsContainerBase",
    // "cookingManager" (object paths).
    void Configure(const engine::ConfigNode& fields) override;
    void Open() override;
    void Close() override;
    Menu OwnMenu() const override { return Menu::Cooking; }

    void SetCookingInfo(engine::InvInventory* cookingInventory, InventoryIndexesInfo* inventoryIndexesInfo,
                        engine::InvCrafter* crafter);

    engine::InvInventory* CookingInventory() const { return cookingInventory.get(); }
    InventoryIndexesInfo* IndexesInfo() const { return inventoryIndexesInfo.get(); }

    engine::Ref<engine::InvDisplayPanel> cookingDisplayPanel;
    engine::Ref<engine::InvActionButton> closeButton;
    engine::Ref<engine::InvInventoryBinding> binding;
    engine::Ref<engine::InvInventoryGrid> itemViewSlotsContainerBase;
    engine::Ref<Cooking::CookingManager> cookingManager;

protected:
    GameMode OwnMode() const override { return GameMode::MenuCooking; }
    engine::InvDisplayPanel* Panel() const override { return cookingDisplayPanel.get(); }
    std::vector<engine::InvActionButton*> CloseControls() const override { return {closeButton.get()}; }

private:
    engine::Ref<InventoryIndexesInfo> inventoryIndexesInfo;
    engine::Ref<engine::InvInventory> cookingInventory;
};

}  // namespace BrindleMark::Menu
