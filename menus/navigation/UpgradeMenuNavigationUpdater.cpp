/*
 * Gathers the controls under four parents and rewrites their links from their positions in those
 * lists. The items ring with the exit button and lead right to the first slot; slots and upgrades
 * form the second ring and lead left to the first item. Each call works only on what it has just
 * gathered, so it has to run again when controls are added or removed.
 */
#include "menus/navigation/UpgradeMenuNavigationUpdater.h"

#include <cstddef>

#include "menus/navigation/NavigationLinks.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;
using List = std::vector<Selectable*>;

void UpgradeMenuNavigationUpdater::Configure(const engine::ConfigNode& fields) {
    fields.Reference("exitButton", exitButton);
    fields.Reference("itemInventoryParent", itemInventoryParent);
    fields.Reference("itemSlotsParent", itemSlotsParent);
    fields.Reference("itemRemoveSlotsParent", itemRemoveSlotsParent);
    fields.Reference("upgradesInventoryParent", upgradesInventoryParent);
}

void UpgradeMenuNavigationUpdater::UpdateUINavigation(Selectable*) {
    LinkUpgrades(GatherControls(itemInventoryParent.get()), GatherControls(itemSlotsParent.get()),
                 GatherControls(itemRemoveSlotsParent.get()), GatherControls(upgradesInventoryParent.get()),
                 exitButton.get());
}

void UpgradeMenuNavigationUpdater::LinkUpgrades(const List& items, const List& slots, const List& removeButtons,
                                                const List& upgrades, Selectable* exit) {
    // Signed counts, so that the last index of an empty list is -1 and not a huge unsigned number.
    const auto n = static_cast<std::ptrdiff_t>(items.size());
    const auto s = static_cast<std::ptrdiff_t>(slots.size());
    const auto g = static_cast<std::ptrdiff_t>(upgrades.size());
    Selectable* firstSlot = At(slots, 0);

    // With three items, item 0 goes up to the exit, item 2 goes down to it, and item 1 links to
    // its two neighbours.
    for (std::ptrdiff_t k = 0; k < n; ++k)
        ChangeLinks(items[static_cast<size_t>(k)],
                    {.up = IfThere(k == 0 ? exit : items[static_cast<size_t>(k - 1)]),
                     .down = IfThere(k + 1 == n ? exit : items[static_cast<size_t>(k + 1)]),
                     .left = Cleared(),
                     .right = IfThere(firstSlot)});
    ChangeLinks(exit, {.up = IfThere(At(items, n - 1)),
                       .down = IfThere(At(items, 0)),
                       .left = Cleared(),
                       .right = IfThere(firstSlot)});

    // Only the slots and remove buttons are skipped here; the items above and the upgrades below
    // are linked for every count.
    if (s > kMostSlots) {
        engine::Log::Error(engine::Concat("Navigation not implemented for this count of slotsL: ", s));
    } else {
        // Slots and remove buttons are two columns paired by index. With two slots, slot 0 goes up
        // to the last upgrade and down to slot 1, and slot 1 goes down to the first upgrade.
        for (std::ptrdiff_t k = 0; k < s; ++k) {
            const bool top = k == 0;
            const bool bottom = k + 1 == s;
            ChangeLinks(At(slots, k), {.up = IfThere(top ? At(upgrades, g - 1) : At(slots, k - 1)),
                                       .down = IfThere(bottom ? At(upgrades, 0) : At(slots, k + 1)),
                                       .left = IfThere(At(items, 0)),
                                       .right = IfThere(At(removeButtons, k))});
            // This column leaves to the same upgrades as the slots do, but the upgrades lead back
            // to the slot column only.
            ChangeLinks(At(removeButtons, k), {.up = IfThere(top ? At(upgrades, g - 1) : At(removeButtons, k - 1)),
                                               .down = IfThere(bottom ? At(upgrades, 0) : At(removeButtons, k + 1)),
                                               .left = IfThere(At(slots, k)),
                                               .right = Cleared()});
        }
    }

    // With one upgrade, k is both first and last, so it goes up to the last slot and down to the
    // first.
    for (std::ptrdiff_t k = 0; k < g; ++k)
        ChangeLinks(At(upgrades, k), {.up = IfThere(k == 0 ? At(slots, s - 1) : At(upgrades, k - 1)),
                                      .down = IfThere(k + 1 == g ? firstSlot : At(upgrades, k + 1)),
                                      .left = IfThere(At(items, 0)),
                                      .right = Cleared()});
}

HOLLOWMERE_REGISTER_COMPONENT(UpgradeMenuNavigationUpdater)

}  // namespace BrindleMark::Navigation
