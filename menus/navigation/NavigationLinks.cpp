/*
 * Provides the shared helpers that collect the controls under a parent and rewrite selected links
 * on one control.
 */
#include "menus/navigation/NavigationLinks.h"

#include "platform/engine/GameObject.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;

void ChangeLinks(Selectable* control, const LinkChange& change) {
    if (!control) return;
    engine::ui::Navigation links = control->navigation();
    // The optional says whether to write and its value says what: a set optional holding nullptr
    // clears the link.
    if (change.up) links.selectOnUp = *change.up;
    if (change.down) links.selectOnDown = *change.down;
    if (change.left) links.selectOnLeft = *change.left;
    if (change.right) links.selectOnRight = *change.right;
    control->SetNavigation(links);
}

std::vector<Selectable*> GatherControls(const engine::GameObject* parent, bool firstChildActive) {
    std::vector<Selectable*> controls;
    if (!parent) return controls;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        const engine::GameObject* child = parent->GetChild(i);
        // Only the child's own active flag counts, so children of a parent that is itself hidden
        // are still gathered.
        if (!child || !child->activeSelf() || child->IsBeingDestroyed()) continue;
        // A child with no children is skipped here too, which also keeps GetChild(0) within range.
        if (firstChildActive && (child->childCount() == 0 || !child->GetChild(0)->activeSelf())) continue;
        if (auto* control = child->GetComponent<Selectable>()) controls.push_back(control);
    }
    return controls;
}

}  // namespace BrindleMark::Navigation
