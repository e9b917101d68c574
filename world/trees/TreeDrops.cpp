/*
 * Sends each dropped item either to an installed sink or to the scene's item manager.
 */
#include "world/trees/TreeDrops.h"

#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"
#include "world/items/SceneItemsManager.h"

namespace TreeDrops {
namespace {

// The function-local static is created on first use, so SetSink works even during static
// initialization.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void DropItem(const engine::InvItemDefinition& definition, const engine::Vector3& position, float force) {
    // An installed sink takes the item entirely; the scene manager is not even looked up, so drops
    // work without a scene.
    if (const Sink& sink = CurrentSink()) {
        sink(definition, position, force);
        return;
    }
    SceneItemsManager* items = SceneItemsManager::Instance();
    if (!items) {
        engine::Log::Error("TreeDrops: no SceneItemsManager, so " + definition.name() + " is not dropped");
        return;
    }
    items->InstantiateSceneItem(definition, 1, position, force);
}

void SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace TreeDrops
