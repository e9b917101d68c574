/*
 * Copies authored link overrides onto a control. Configure reads the control, the flags and the
 * targets; Apply takes the control's links, replaces the flagged ones and writes the whole set
 * back.
 */
#include "menus/navigation/NavigationEntry.h"

#include "platform/engine/ConfigNode.h"

namespace BrindleMark::Navigation {

void NavigationEntry::Configure(const engine::ConfigNode& fields) {
    fields.Reference("selectable", selectable);
    updateLeft = fields.Bool("updateLeft");
    updateRight = fields.Bool("updateRight");
    updateUp = fields.Bool("updateUp");
    updateDown = fields.Bool("updateDown");
    fields.Reference("left", left);
    fields.Reference("right", right);
    fields.Reference("up", up);
    fields.Reference("down", down);
}

void NavigationEntry::Apply() const {
    if (!selectable) return;
    engine::ui::Navigation links = selectable->navigation();
    // The flag decides, not the target: updateLeft with an empty left clears the link.
    if (updateLeft) links.selectOnLeft = left;
    if (updateRight) links.selectOnRight = right;
    if (updateUp) links.selectOnUp = up;
    if (updateDown) links.selectOnDown = down;
    selectable->SetNavigation(links);
}

}  // namespace BrindleMark::Navigation
