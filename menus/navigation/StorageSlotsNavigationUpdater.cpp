/*
 * Links a storage grid and the player's inventory so that the selection can cross between them row
 * by row. An update gathers both slot lists and passes them to LinkStorage, which checks the
 * storage size, links the storage slots, then links the first and last columns of the player's
 * rows. Cell turns a row and column into a list index, and IfThere keeps the old link where a slot
 * is absent.
 */
#include "menus/navigation/StorageSlotsNavigationUpdater.h"

#include <algorithm>
#include <cstddef>

#include "menus/navigation/NavigationLinks.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;

namespace {

using List = std::vector<Selectable*>;
constexpr std::ptrdiff_t kC = StorageSlotsNavigationUpdater::kColumns;

Selectable* Cell(const List& list, std::ptrdiff_t row, std::ptrdiff_t column) {
    // The column must stay below kC: a larger one would land in the next row instead of giving
    // none. Callers test for the last column before stepping right.
    return At(list, kC * row + column);
}

// The player row's edge slot in a column, the lowest there is from a row up; none for none.
Selectable* LowestInColumn(const List& list, std::ptrdiff_t rows, std::ptrdiff_t column) {
    // Searches from the bottom because the lowest row may be too short to reach this column.
    for (std::ptrdiff_t r = rows - 1; r >= 0; --r)
        if (Selectable* cell = Cell(list, r, column)) return cell;
    return nullptr;
}

}  // namespace

void StorageSlotsNavigationUpdater::Configure(const engine::ConfigNode& fields) {
    fields.Reference("exitButton", exitButton);
    fields.Reference("clientInventoryParent", clientInventoryParent);
    fields.Reference("storageInventoryParent", storageInventoryParent);
}

void StorageSlotsNavigationUpdater::UpdateUINavigation(Selectable*) {
    LinkStorage(GatherControls(clientInventoryParent.get()), GatherControls(storageInventoryParent.get()),
                exitButton.get());
}

bool StorageSlotsNavigationUpdater::LinkStorage(const List& player, const List& storage, Selectable* exit) {
    const auto n = static_cast<std::ptrdiff_t>(storage.size());
    const bool single = n == 1;
    // Accepts a single slot, or 12 to 30 slots in full rows. Any other count, zero included, is
    // logged and returns false before a link is touched.
    if (!single && (n < 12 || n > 30 || n % kC != 0)) {
        engine::Log::Error(engine::Concat("Navigation for storage with ", n, " slots not implemented"));
        return false;
    }
    const std::ptrdiff_t storageRows = single ? 1 : n / kC;
    // Rounds up so that a partly filled row counts: kC + 1 slots make two rows. The result is
    // capped at kPlayerRows, and an empty inventory gives zero rows.
    const std::ptrdiff_t playerRows =
        std::min<std::ptrdiff_t>(kPlayerRows, (static_cast<std::ptrdiff_t>(player.size()) + kC - 1) / kC);
    // The storage slot at the ends of a row: a single slot is both.
    const auto storageFirst = [&](std::ptrdiff_t r) { return single ? storage[0] : Cell(storage, r, 0); };
    const auto storageLast = [&](std::ptrdiff_t r) { return single ? storage[0] : Cell(storage, r, kC - 1); };

    if (single) {
        ChangeLinks(storage[0], {.up = IfThere(exit),
                                 .down = Cleared(),
                                 .left = IfThere(Cell(player, 0, kC - 1)),
                                 .right = IfThere(Cell(player, 0, 0))});
    } else {
        // Up and down wrap within the column and need no IfThere, since full rows mean each of
        // those cells is in the list. Sideways, the outer columns cross to the same row of the
        // player's grid, where a slot may be absent.
        for (std::ptrdiff_t r = 0; r < storageRows; ++r)
            for (std::ptrdiff_t c = 0; c < kC; ++c)
                ChangeLinks(Cell(storage, r, c),
                            {.up = Cell(storage, r == 0 ? storageRows - 1 : r - 1, c),
                             .down = Cell(storage, r + 1 == storageRows ? 0 : r + 1, c),
                             .left = IfThere(c == 0 ? Cell(player, r, kC - 1) : Cell(storage, r, c - 1)),
                             .right = IfThere(c + 1 == kC ? Cell(player, r, 0) : Cell(storage, r, c + 1))});
    }

    for (std::ptrdiff_t r = 0; r < playerRows; ++r) {
        // Rows below the storage have nothing beside them, so their ends lead to each other. With
        // a single storage slot, only row 0 crosses over.
        const bool besideStorage = r < storageRows;
        Selectable* first = Cell(player, r, 0);
        Selectable* last = Cell(player, r, kC - 1);
        ChangeLinks(first, {.up = IfThere(r == 0 ? exit : Cell(player, r - 1, 0)),
                            .down = IfThere(r + 1 == playerRows ? exit : Cell(player, r + 1, 0)),
                            .left = IfThere(besideStorage ? storageLast(r) : last),
                            .right = IfThere(Cell(player, r, 1))});
        // A short row has no slot in the last column, so only its first slot is linked.
        if (!last) continue;
        // The last column wraps within itself and does not lead to the exit. If row 2 is the short
        // bottom row, row 1's last slot leads down to row 0's, and row 0's leads up to row 1's.
        ChangeLinks(last,
                    {.up = IfThere(r == 0 ? LowestInColumn(player, playerRows, kC - 1) : Cell(player, r - 1, kC - 1)),
                     .down = IfThere(r + 1 == playerRows || !Cell(player, r + 1, kC - 1) ? Cell(player, 0, kC - 1)
                                                                                         : Cell(player, r + 1, kC - 1)),
                     .left = IfThere(Cell(player, r, kC - 2)),
                     .right = IfThere(besideStorage ? storageFirst(r) : first)});
    }
    return true;
}

HOLLOWMERE_REGISTER_COMPONENT(StorageSlotsNavigationUpdater)

}  // namespace BrindleMark::Navigation
