#pragma once

#include <vector>

#include "platform/engine/Routine.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvItemAmount.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"

namespace engine {

// The upgrade screen's panel: the upgradeable items on one side, the upgrade items on the other,
// each with its scrollbar for gamepad scrolling.
// Configured fields (beside the panel's): "scrollbarI", "scrollbarR".
class UpgradeMenu : public InvDisplayPanel {
public:
    // Real seconds a side stays blocked after one scroll step.
    static constexpr float UI_WaitScrollbarTimeout = 0.05f;

    void Configure(const ConfigNode& fields) override;
    // Each opening rebuilds the gamepad links.
    void Awake() override;
    // Rebuilds the gamepad links through the menu's navigation updater (on opening, and for
    // the screen's item and upgrade choices).
    void UpdateNavigation();

    // One scroll step of the side that has the focus (the inventory side when the selection is
    // one of inventorySelectables), then that side waits; |scroll| up to 0.05 does nothing.
    void ScrollInventoryOrRunes(float scroll);

    Ref<ui::Scrollbar> scrollbarI;
    Ref<ui::Scrollbar> scrollbarR;
    bool canScrollScrollbarInventory = true;
    bool canScrollScrollbarRunes = true;
    // The inventory side's controls, rebuilt with the screen's navigation.
    std::vector<Ref<ui::Selectable>> inventorySelectables;
    // The upgrade slots of the item shown, in order (an empty amount for an empty slot).
    InvItemAmounts upgradeSlots;

private:
    Routine UnblockLater(bool inventorySide);
};

}  // namespace engine
