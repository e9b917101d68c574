/*
 * Moves an item from its inventory into the world at a randomly picked position. Every check that
 * can fail early comes before the removal, so only a failed placement has to put the item back.
 */
#include "platform/inventory/InvDropItemAction.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/inventory/IDropActionGetAvailablePositions.h"
#include "platform/inventory/InvInventory.h"

namespace engine {

namespace {

BrindleMark::Bridge::IDropActionGetAvailablePositions* PositionsOf(GameObject* user) {
    return user ? user->GetComponent<BrindleMark::Bridge::IDropActionGetAvailablePositions>() : nullptr;
}

}  // namespace

bool InvDropItemAction::CanInvoke(const InvItemInfo& itemInfo, GameObject* itemUser) const {
    return !itemInfo.IsNone() && itemInfo.Inventory() && PositionsOf(itemUser) && place_;
}

bool InvDropItemAction::Invoke(const InvItemInfo& itemInfo, GameObject* itemUser) {
    if (!CanInvoke(itemInfo, itemUser)) return false;
    const std::vector<Vector3> positions = PositionsOf(itemUser)->GetAvailableDropPositions(camera_);
    if (positions.empty()) return false;
    // With three positions this asks for Range(0, 3) and relies on the upper bound being
    // exclusive, as index 3 would be past the end.
    const Vector3 at = positions[static_cast<size_t>(Random::Range(0, static_cast<int>(positions.size())))];
    InvInventory* owner = itemInfo.Inventory();
    const InvItemInfo removed = owner->RemoveItem(itemInfo);
    if (removed.IsNone()) return false;
    if (!place_(at, removed)) {
        owner->AddItem(removed);
        return false;
    }
    return true;
}

}  // namespace engine
