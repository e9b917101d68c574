#include "menus/navigation/CookingMenuNavigationUpdater.h"

#include "menus/navigation/NavigationLinks.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/inventory/InvItemViewSlotContainer.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;
using List = std::vector<Selectable*>;

namespace {

List Alive(const std::vector<engine::Ref<Selectable>>& refs) {
    List list;
    for (const auto& ref : refs)
        if (ref) list.push_back(ref.get());
    return list;
}

const engine::InvItemViewSlotContainer* SlotsOf(const engine::InvInventoryGrid* grid) {
    return grid ? grid->GetComponent<engine::InvItemViewSlotContainer>() : nullptr;
}

}  // namespace

void CookingMenuNavigationUpdater::Configure(const engine::ConfigNode& fields) {
    fields.Reference("inventoryGrid", inventoryGrid);
    fields.Reference("recipiesParent", recipiesParent);
    fields.ReferenceList("leftPlayerInventorySlots", leftPlayerInventorySlots);
    fields.ReferenceList("rightCookingPlateSlots", rightCookingPlateSlots);
    fields.Reference("scrollBar", scrollBar);
}

List CookingMenuNavigationUpdater::LeftPlayerInventorySlots() const {
    List authored = Alive(leftPlayerInventorySlots);
    if (!authored.empty()) return authored;
    const engine::InvInventoryGrid* grid = inventoryGrid.get();
    const engine::InvItemViewSlotContainer* slots = SlotsOf(grid);
    if (!slots || grid->Columns() < 1) return authored;
    for (int32_t i = 0; i < slots->SlotCount(); i += grid->Columns())
        if (const engine::InvItemViewSlot* slot = slots->GetItemViewSlot(i))
            if (auto* control = slot->GetComponent<Selectable>()) authored.push_back(control);
    return authored;
}

void CookingMenuNavigationUpdater::SelectInitialSlot() {
    const engine::InvItemViewSlotContainer* slots = SlotsOf(inventoryGrid.get());
    const engine::InvItemViewSlot* first = slots ? slots->GetItemViewSlot(0) : nullptr;
    if (auto* control = first ? first->GetComponent<Selectable>() : nullptr) control->Select();
}

void CookingMenuNavigationUpdater::UpdateUINavigation(Selectable*) {
    LinkRecipes(GatherControls(recipiesParent.get()), LeftPlayerInventorySlots(), Alive(rightCookingPlateSlots),
                scrollBar.get());
}

void CookingMenuNavigationUpdater::LinkRecipes(const List& rows, const List& leftPlayerSlots,
                                               const List& rightPlateSlots, Selectable* scrollBar) {
    if (rows.empty()) return;
    Selectable* plate = At(rightPlateSlots, 0);
    Selectable* inventory = At(leftPlayerSlots, 0);
    const size_t n = rows.size();
    for (size_t k = 0; k < n; ++k)
        ChangeLinks(rows[k], {.up = rows[k == 0 ? n - 1 : k - 1],
                              .down = rows[k + 1 == n ? 0 : k + 1],
                              .left = IfThere(plate),
                              .right = IfThere(inventory)});
    for (Selectable* slot : leftPlayerSlots) ChangeLinks(slot, {.left = rows.front()});
    for (Selectable* slot : rightPlateSlots) ChangeLinks(slot, {.right = rows.front()});
    ChangeLinks(scrollBar, {.left = rows.front(), .right = IfThere(inventory)});
}

HOLLOWMERE_REGISTER_COMPONENT(CookingMenuNavigationUpdater)

}  // namespace BrindleMark::Navigation
