#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::Navigation {

// The upgrade panel's links: the upgradeable items and the exit button form one vertical ring;
// the upgrade slots, then the upgrades, a second one, with each slot's remove button beside it.
// One to three slots; with four or more the slots and remove buttons keep their links and the
// count is logged. Links to lists that are empty (no items, no upgrades) are not written.
class UpgradeMenuNavigationUpdater : public engine::Component, public IUINavigationUpdater {
public:
    static constexpr int kMostSlots = 3;

    // "exitButton", "itemInventoryParent", "itemSlotsParent", "itemRemoveSlotsParent",
    // "upgradesInventoryParent".
    void Configure(const engine::ConfigNode& fields) override;
    // The argument is not used.
    void UpdateUINavigation(engine::ui::Selectable* updateInitializedByThisSelectable) override;

    // The rewrite on the gathered lists: items I, upgrade slots U, remove buttons X, upgrades G.
    static void LinkUpgrades(const std::vector<engine::ui::Selectable*>& items,
                             const std::vector<engine::ui::Selectable*>& slots,
                             const std::vector<engine::ui::Selectable*>& removeButtons,
                             const std::vector<engine::ui::Selectable*>& upgrades, engine::ui::Selectable* exit);

    engine::Ref<engine::ui::Selectable> exitButton;
    engine::Ref<engine::GameObject> itemInventoryParent;
    engine::Ref<engine::GameObject> itemSlotsParent;
    engine::Ref<engine::GameObject> itemRemoveSlotsParent;
    engine::Ref<engine::GameObject> upgradesInventoryParent;
};

}  // namespace BrindleMark::Navigation
