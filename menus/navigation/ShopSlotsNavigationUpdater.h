#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::Navigation {

// The shop's links: the item rows form a column from the buy button down to the exit button,
// and both tab buttons lead down to the first row. A shop without rows changes nothing.
class ShopSlotsNavigationUpdater : public engine::Component, public IUINavigationUpdater {
public:
    // "parentTransform", "buyButton", "sellButton", "exitButton".
    void Configure(const engine::ConfigNode& fields) override;
    // The argument is not used.
    void UpdateUINavigation(engine::ui::Selectable* updateInitializedByThisSelectable) override;

    static void LinkRows(const std::vector<engine::ui::Selectable*>& rows, engine::ui::Selectable* buy,
                         engine::ui::Selectable* sell, engine::ui::Selectable* exit);

    engine::Ref<engine::GameObject> parentTransform;
    engine::Ref<engine::ui::Selectable> buyButton;
    engine::Ref<engine::ui::Selectable> sellButton;
    engine::Ref<engine::ui::Selectable> exitButton;
};

}  // namespace BrindleMark::Navigation
