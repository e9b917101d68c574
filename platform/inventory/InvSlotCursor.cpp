#include "platform/inventory/InvSlotCursor.h"

#include "platform/engine/Content.h"

namespace engine {

void InvSlotCursor::StartMove(const InvItemInfo& info, Vector2 position) {
    itemInfo_ = info;
    position_ = position;
    moving_ = true;
}

void InvSlotCursor::MoveTo(Vector2 position) {
    if (moving_) position_ = position;
}

void InvSlotCursor::RemoveItemView() {
    itemInfo_ = InvItemInfo::None();
    moving_ = false;
}

HOLLOWMERE_REGISTER_COMPONENT(InvSlotCursor)

}  // namespace engine
