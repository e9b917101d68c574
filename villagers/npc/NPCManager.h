#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/Subscriptions.h"
#include "core/scenes/SceneName.h"
#include "core/utils/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "villagers/npc/NPCMovementStep.h"
#include "villagers/npc/SO_SceneRouteList.h"
#include "villagers/npc/SceneRoute.h"

namespace BrindleMark::AStar2D {
class AStar;
class AStarInterruptable;
struct TaskAndStatus;
}  // namespace BrindleMark::AStar2D

namespace BrindleMark::NPC {

class NPCMovement;

// The one way to the villagers: the route table between scenes, the two path finders of its
// object, and the villagers' showing after each scene load.
// Content: {"type": "NPCManager", "so_SceneRouteList": "SceneRouteList"} (a name under "Data/Routes/")
class NPCManager : public Utils::Singleton<NPCManager> {
public:
    std::shared_ptr<SO_SceneRouteList> so_SceneRouteList;
    std::map<std::string, SceneRoute> sceneRouteDictionary;
    // The villagers found at wake, in the engine's stable order.
    std::vector<engine::Ref<NPCMovement>> npcArray;
    engine::Ref<AStar2D::AStar> aStar;
    engine::Ref<AStar2D::AStarInterruptable> aStarInterruptable;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void AfterSceneLoad(const std::string& sceneName);
    // None (logged) when no route was authored between the two.
    const SceneRoute* GetSceneRoute(const std::string& fromSceneName, const std::string& toSceneName) const;
    void SetNPCsActiveStatus();

    bool BuildPath(SceneName sceneName, engine::Vector2Int startGridPosition, engine::Vector2Int endGridPosition,
                   NPCMovementStepStack& npcMovementStepStack);
    bool BuildPathIgnoringObstacles(SceneName sceneName, engine::Vector2Int startGridPosition,
                                    engine::Vector2Int endGridPosition, NPCMovementStepStack& npcMovementStepStack);
    bool BuildPathForProceduralBuilding(const std::string& sceneKey, SceneName sceneName,
                                        engine::Vector2Int startGridPosition, engine::Vector2Int endGridPosition,
                                        NPCMovementStepStack& npcMovementStepStack);
    // None when the manager has no time-sliced finder.
    std::shared_ptr<AStar2D::TaskAndStatus> BuildPathInteruptable(const std::string& uniqueName, SceneName sceneName,
                                                                  engine::Vector2Int startGridPosition,
                                                                  engine::Vector2Int endGridPosition,
                                                                  std::shared_ptr<NPCMovementStepStack> stack,
                                                                  bool ignoreObstacles);
    void StopBuildPathInteruptable(const std::string& uniqueName);

    // Builds the route table from a list; duplicates after the first are logged and dropped.
    void BuildRouteTable(const SO_SceneRouteList* list);
    void FindNPCs();

private:
    Subscriptions subscriptions;
};

}  // namespace BrindleMark::NPC
