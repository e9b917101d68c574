/*
 * Reads one route and its legs from a config node. Unknown scene names are logged with their key
 * and place, and any of them rejects the whole route.
 */
#include "villagers/npc/SceneRoute.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC {

namespace {

std::optional<SceneName> ReadScene(const engine::ConfigNode& node, const std::string& key, const std::string& where) {
    const std::string text = node.String(key);
    const auto scene = TryParseSceneName(text);
    if (!scene) engine::Log::Error(where + ": " + key + " \"" + text + "\" names no scene");
    return scene;
}

GridCoordinate ReadCell(const engine::ConfigNode& node, const std::string& key) {
    const engine::Vector2Int cell = node.Vec2Int(key);
    return {cell.x, cell.y};
}

}  // namespace

std::optional<SceneRoute> SceneRoute::Read(const engine::ConfigNode& node, const std::string& where) {
    SceneRoute route;
    // Both ends are read before either is tested, so one load reports both mistakes.
    const auto from = ReadScene(node, "fromSceneName", where);
    const auto to = ReadScene(node, "toSceneName", where);
    if (!from || !to) return std::nullopt;
    route.fromSceneName = *from;
    route.toSceneName = *to;
    const std::vector<engine::ConfigNode> legs = node.List("scenePathList");
    for (size_t i = 0; i < legs.size(); ++i) {
        const auto scene = ReadScene(legs[i], "sceneName", where + " leg " + std::to_string(i));
        // One bad leg discards the route, since leaving it out would break the chain of scenes.
        if (!scene) return std::nullopt;
        // Cells are stored as read, so a placeholder such as [99999, 99999] stays in the leg for
        // IsPlaceholder to recognise later.
        route.scenePathList.push_back({*scene, ReadCell(legs[i], "fromGridCell"), ReadCell(legs[i], "toGridCell")});
    }
    return route;
}

}  // namespace BrindleMark::NPC
