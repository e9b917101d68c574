#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"

namespace engine {
class ConfigNode;
}

namespace BrindleMark::Navigation {

// One authored override of a control's links: each flag set replaces that link with its target,
// an empty target clearing it; the other links, the mode and the wrap-around stay.
struct NavigationEntry {
    engine::Ref<engine::ui::Selectable> selectable;
    bool updateLeft = false;
    bool updateRight = false;
    bool updateUp = false;
    bool updateDown = false;
    engine::Ref<engine::ui::Selectable> left;
    engine::Ref<engine::ui::Selectable> right;
    engine::Ref<engine::ui::Selectable> up;
    engine::Ref<engine::ui::Selectable> down;

    // Fields: "selectable", "updateLeft", "updateRight", "updateUp", "updateDown", "left",
    // "right", "up", "down".
    void Configure(const engine::ConfigNode& fields);
    // Nothing when the control is gone.
    void Apply() const;
};

}  // namespace BrindleMark::Navigation
