/*
 * Links the shop's item rows into a column between the buy and exit buttons. Each update gathers
 * the rows from the parent's active children and passes them to LinkRows, which holds no state of
 * its own.
 */
#include "menus/navigation/ShopSlotsNavigationUpdater.h"

#include "menus/navigation/NavigationLinks.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;

void ShopSlotsNavigationUpdater::Configure(const engine::ConfigNode& fields) {
    fields.Reference("parentTransform", parentTransform);
    fields.Reference("buyButton", buyButton);
    fields.Reference("sellButton", sellButton);
    fields.Reference("exitButton", exitButton);
}

void ShopSlotsNavigationUpdater::UpdateUINavigation(Selectable*) {
    LinkRows(GatherControls(parentTransform.get()), buyButton.get(), sellButton.get(), exitButton.get());
}

void ShopSlotsNavigationUpdater::LinkRows(const std::vector<Selectable*>& rows, Selectable* buy, Selectable* sell,
                                          Selectable* exit) {
    if (rows.empty()) return;
    // For three rows: buy, row 0, row 1, row 2, exit. A single row gets both buy and exit. IfThere
    // keeps the old link when a button is absent, and left and right are not named, so they stay.
    for (size_t k = 0; k < rows.size(); ++k)
        ChangeLinks(rows[k], {.up = IfThere(k == 0 ? buy : rows[k - 1]),
                              .down = IfThere(k + 1 == rows.size() ? exit : rows[k + 1])});
    ChangeLinks(buy, {.down = rows.front()});
    ChangeLinks(sell, {.down = rows.front()});
}

HOLLOWMERE_REGISTER_COMPONENT(ShopSlotsNavigationUpdater)

}  // namespace BrindleMark::Navigation
