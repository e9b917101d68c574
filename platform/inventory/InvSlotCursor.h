#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

// The item a gamepad carries between slots: shown at the slot it started from and moved with
// the selection until dropped or cancelled. Stands on an item screen's root, so an object with
// a slot cursor among its parents is part of the screen.
class InvSlotCursor : public Component {
public:
    bool IsMoving() const { return moving_; }
    const InvItemInfo& ItemInfo() const { return itemInfo_; }
    Vector2 Position() const { return position_; }

    void StartMove(const InvItemInfo& info, Vector2 position);
    // Only while moving.
    void MoveTo(Vector2 position);
    // Lets go of the carried item view.
    void RemoveItemView();

private:
    bool moving_ = false;
    InvItemInfo itemInfo_;
    Vector2 position_{};
};

}  // namespace engine
