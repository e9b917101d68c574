#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace engine {
class GameObject;
}

namespace BrindleMark::Navigation {

// The links one rewrite replaces on a control: an unset link keeps its target, a link set to
// nullptr is cleared. Mode and wrap-around are never touched. The initializers let a designated
// initializer name only the links it changes without GCC's missing-field warning.
struct LinkChange {
    std::optional<engine::ui::Selectable*> up = std::nullopt;
    std::optional<engine::ui::Selectable*> down = std::nullopt;
    std::optional<engine::ui::Selectable*> left = std::nullopt;
    std::optional<engine::ui::Selectable*> right = std::nullopt;
};

// A link that is written only when its target is there: none keeps the link as it is.
inline std::optional<engine::ui::Selectable*> IfThere(engine::ui::Selectable* target) {
    if (!target) return std::nullopt;
    return target;
}

// A cleared link (no move in that direction).
inline std::optional<engine::ui::Selectable*> Cleared() {
    return static_cast<engine::ui::Selectable*>(nullptr);
}

// The control at index i of a list, or none past its ends.
inline engine::ui::Selectable* At(const std::vector<engine::ui::Selectable*>& list, std::ptrdiff_t i) {
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return nullptr;
    return list[static_cast<size_t>(i)];
}

// Reads the control's links, replaces the ones named and writes them back; nothing for none.
void ChangeLinks(engine::ui::Selectable* control, const LinkChange& change);

// The controls of a parent's children, in child order: a child counts when it is active by
// itself, not on its way out and carries a control; with firstChildActive its first child must
// be active by itself too. None for no parent.
std::vector<engine::ui::Selectable*> GatherControls(const engine::GameObject* parent, bool firstChildActive = false);

}  // namespace BrindleMark::Navigation
