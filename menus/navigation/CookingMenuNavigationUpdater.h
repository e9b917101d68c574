#pragma once

#include <vector>

#include "items/cooking/ICookingMenuNavigation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"

namespace engine {
class InvInventoryGrid;
}

namespace BrindleMark::Navigation {

// The cooking screen's links, laid out left to right as plate, recipe list with its scrollbar,
// player inventory: the recipe rows form a ring, each leading left to the plate and right to
// the inventory, whose left edge and the plate's right edge lead back to the first row.
// Without recipe rows nothing is written.
class CookingMenuNavigationUpdater : public engine::Component, public ICookingMenuNavigation {
public:
    // "inventoryGrid", "recipiesParent", "leftPlayerInventorySlots", "rightCookingPlateSlots"
    // (lists of paths), "scrollBar". Without authored left slots the grid's first column is
    // taken, since the grid spawns its slots at run time.
    void Configure(const engine::ConfigNode& fields) override;
    // The argument is not used.
    void UpdateUINavigation(engine::ui::Selectable* updateInitializedByThisSelectable) override;
    // Selects the inventory grid's first slot.
    void SelectInitialSlot() override;

    static void LinkRecipes(const std::vector<engine::ui::Selectable*>& rows,
                            const std::vector<engine::ui::Selectable*>& leftPlayerSlots,
                            const std::vector<engine::ui::Selectable*>& rightPlateSlots,
                            engine::ui::Selectable* scrollBar);

    // The player slots on the grid's left edge: the authored ones, else the grid's first column.
    std::vector<engine::ui::Selectable*> LeftPlayerInventorySlots() const;

    engine::Ref<engine::InvInventoryGrid> inventoryGrid;
    engine::Ref<engine::GameObject> recipiesParent;
    std::vector<engine::Ref<engine::ui::Selectable>> leftPlayerInventorySlots;
    std::vector<engine::Ref<engine::ui::Selectable>> rightCookingPlateSlots;
    engine::Ref<engine::ui::Selectable> scrollBar;
};

}  // namespace BrindleMark::Navigation
