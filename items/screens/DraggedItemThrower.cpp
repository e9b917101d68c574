/*
 * Moves a dragged item from its inventory into the world: find a landing spot, take the item out,
 * place it, and put it back if placing fails. Every step after the removal works on what the
 * inventory handed back rather than on what was dragged. The second function finds the camera that
 * the drag screens pass in.
 */
#include "items/screens/DraggedItemThrower.h"

#include <vector>

#include "platform/camera/CameraProjection.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "player/inventory/PlayerBridgeDropActionGetAvailablePositions.h"
#include "world/items/ItemManager.h"

engine::InvItemInfo ThrowDraggedItemOut(const engine::InvItemInfo& dragged, engine::Vector2 pointer,
                                        const engine::CameraProjection* camera) {
    engine::InvInventory* owner = dragged.Inventory();
    ItemManager* items = ItemManager::Instance();
    if (dragged.IsNone() || !owner || !items) return engine::InvItemInfo::None();
    // The spot is looked for before the inventory is touched, so finding none needs no undo.
    const std::vector<engine::Vector3> positions =
        BrindleMark::Bridge::PlayerBridgeDropActionGetAvailablePositions::GetAvailableDropPositions(
            {pointer.x, pointer.y, 0}, camera);
    if (positions.empty()) return engine::InvItemInfo::None();
    // The index relies on Range leaving out its upper bound: three positions must give 0, 1 or 2.
    const engine::Vector3 at =
        positions[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(positions.size())))];
    const engine::InvItemInfo removed = owner->RemoveItem(dragged);
    if (removed.IsNone()) return engine::InvItemInfo::None();
    if (!items->InstantiateItemAt(at.x, at.y, removed)) {
        owner->AddItem(removed);
        engine::Log::Error("The dragged " + removed.Item()->name() + " could not land; it stays in the inventory");
        return engine::InvItemInfo::None();
    }
    // Sent only once the item has landed; a failed throw leaves the selection alone.
    engine::InvEventBus::ExecuteGlobal(engine::InvEventNames::Inventory_OnItemSetDeselected_ItemInfo, removed);
    engine::Log::Info(engine::Concat("Dropped ", removed.Amount(), " ", removed.Item()->name(), " at ",
                                     std::to_string(at.x), ", ", std::to_string(at.y)));
    return removed;
}

engine::CameraProjection* MainCameraProjection() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    // Falls back on the object's name when the tag finds nothing.
    if (!camera) camera = engine::GameObject::Find("MainCamera");
    return camera ? camera->GetComponent<engine::CameraProjection>() : nullptr;
}
