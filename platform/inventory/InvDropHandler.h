#pragma once

#include "platform/engine/Component.h"

namespace engine {

class InvItemViewSlot;

// Drops an item of one slot onto another: within one grid the two slots swap; into another
// container the item moves into that container's inventory (as far as it fits, nothing made or
// lost) and shows at the target slot. Stands on a container's object or the screen's root.
class InvDropHandler : public Component {
public:
    // The handler for a target slot: on its container's object, else among the parents.
    static InvDropHandler* For(const InvItemViewSlot& target);
    // False when nothing moved.
    bool Drop(InvItemViewSlot& source, InvItemViewSlot& target);
};

}  // namespace engine
