#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::Navigation {

// The crafting menu's links: the shown recipe boxes stand in a grid of four columns whose rows
// and columns wrap around; the exit button sits above the first box and below the first box of
// the last row. Each rebuild scrolls the list to its top and selects the first box.
class CraftingMenuNavigationUpdater : public engine::Component, public IUINavigationUpdater {
public:
    static constexpr int kColumns = 4;

    // "scrollbar", "exitButton", "recipiesParent".
    void Configure(const engine::ConfigNode& fields) override;
    // The argument is not used.
    void UpdateUINavigation(engine::ui::Selectable* updateInitializedByThisSelectable) override;

    static void LinkBoxes(const std::vector<engine::ui::Selectable*>& boxes, engine::ui::Selectable* exit);

    engine::Ref<engine::ui::Scrollbar> scrollbar;
    engine::Ref<engine::ui::Selectable> exitButton;
    engine::Ref<engine::GameObject> recipiesParent;
};

}  // namespace BrindleMark::Navigation
