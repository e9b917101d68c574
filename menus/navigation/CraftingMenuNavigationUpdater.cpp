/*
 * Links a variable number of recipe boxes and one exit button into a wrapping grid. An update
 * moves the scrollbar, gathers the boxes under the configured parent, selects the first and passes
 * the list to the static LinkBoxes, which works from indices alone. With no boxes the update stops
 * after the scrollbar, and the exit button keeps its old links.
 */
#include "menus/navigation/CraftingMenuNavigationUpdater.h"

#include <algorithm>
#include <cstddef>

#include "menus/navigation/NavigationLinks.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;

namespace {

constexpr std::ptrdiff_t kC = CraftingMenuNavigationUpdater::kColumns;

// A link back to the box itself leads nowhere: it is written empty.
std::optional<Selectable*> Away(Selectable* box, Selectable* target) {
    // The null is a set value that empties the link; an unset optional would leave the old link in
    // place.
    return target == box ? nullptr : target;
}

}  // namespace

void CraftingMenuNavigationUpdater::Configure(const engine::ConfigNode& fields) {
    fields.Reference("scrollbar", scrollbar);
    fields.Reference("exitButton", exitButton);
    fields.Reference("recipiesParent", recipiesParent);
}

void CraftingMenuNavigationUpdater::UpdateUINavigation(Selectable*) {
    if (scrollbar) scrollbar->SetValue(1);
    const std::vector<Selectable*> boxes = GatherControls(recipiesParent.get(), true);
    if (boxes.empty()) return;
    boxes.front()->Select();
    LinkBoxes(boxes, exitButton.get());
}

void CraftingMenuNavigationUpdater::LinkBoxes(const std::vector<Selectable*>& boxes, Selectable* exit) {
    const auto n = static_cast<std::ptrdiff_t>(boxes.size());
    if (n == 0) return;
    const auto box = [&](std::ptrdiff_t k) { return At(boxes, k); };
    // Up leads to the first box of the last row: with 10 boxes, 4 * (9 / 4) = 8.
    ChangeLinks(exit, {.up = box(kC * ((n - 1) / kC)), .down = box(0), .left = Cleared(), .right = Cleared()});
    ChangeLinks(box(0), {.up = IfThere(exit),
                         .down = IfThere(n >= kC + 1 ? box(kC) : exit),
                         .left = Away(box(0), n >= kC ? box(kC - 1) : box(n - 1)),
                         .right = Away(box(0), n >= 2 ? box(1) : nullptr)});
    for (std::ptrdiff_t k = 1; k < n; ++k) {
        const std::ptrdiff_t row = k / kC;
        const std::ptrdiff_t column = k % kC;
        const std::ptrdiff_t rowStart = row * kC;
        const std::ptrdiff_t rowEnd = std::min(rowStart + kC, n) - 1;
        // The lowest filled box of this column, found even when the last row is short: with 10
        // boxes, column 1 gives 1 + 4 * (8 / 4) = 9, and column 3 gives 3 + 4 * (6 / 4) = 7.
        const std::ptrdiff_t lowestInColumn = column + kC * ((n - 1 - column) / kC);
        Selectable* self = box(k);
        LinkChange change{.up = Away(self, box(row == 0 ? lowestInColumn : k - kC)),
                          .down = Away(self, box(k + kC < n ? k + kC : column)),
                          .left = Away(self, box(column == 0 ? rowEnd : k - 1)),
                          .right = Away(self, box(k == rowEnd ? rowStart : k + 1))};
        // The last box in the second column keeps its right link.
        if (k == n - 1 && n % kC == 2) change.right.reset();
        ChangeLinks(self, change);
    }
}

HOLLOWMERE_REGISTER_COMPONENT(CraftingMenuNavigationUpdater)

}  // namespace BrindleMark::Navigation
