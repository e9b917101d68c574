#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/scenes/SceneName.h"
#include "world/grid/GridCoordinate.h"

namespace engine {
class ConfigNode;
}

namespace BrindleMark::NPC {

// One leg of a route: a walk inside one scene. A coordinate of 99999 or more stands for the
// cell the villager stands on (start) or the event's destination (end).
struct ScenePath {
    static constexpr int32_t kPlaceholder = 99999;

    SceneName sceneName = SceneName::Scene1_Farm;
    GridCoordinate fromGridCell;
    GridCoordinate toGridCell;

    static bool IsPlaceholder(const GridCoordinate& cell) { return cell.x >= kPlaceholder || cell.y >= kPlaceholder; }
};

// The way from one scene to another, leg by leg in travel order. One way only.
struct SceneRoute {
    SceneName fromSceneName = SceneName::Scene1_Farm;
    SceneName toSceneName = SceneName::Scene1_Farm;
    std::vector<ScenePath> scenePathList;

    // {"fromSceneName": "Scene1_Farm", "toSceneName": "Scene2_Town", "scenePathList":
    //   [{"sceneName": "Scene1_Farm", "fromGridCell": [99999, 99999], "toGridCell": [30, 2]}, ...]}
    // None (logged) when a scene is not known.
    static std::optional<SceneRoute> Read(const engine::ConfigNode& node, const std::string& where);
};

}  // namespace BrindleMark::NPC
