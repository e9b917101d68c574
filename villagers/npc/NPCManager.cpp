#include "villagers/npc/NPCManager.h"

#include "core/events/EventHandler.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/npc/NPCPath.h"
#include "villagers/pathfinding/AStar.h"
#include "villagers/pathfinding/AStarInterruptable.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCManager)

void NPCManager::Configure(const engine::ConfigNode& fields) {
    const std::string list = fields.String("so_SceneRouteList");
    if (!list.empty()) so_SceneRouteList = SO_SceneRouteList::Load(list);
}

void NPCManager::Awake() {
    Singleton::Awake();
    if (!IsTheInstance()) return;
    BuildRouteTable(so_SceneRouteList.get());
    aStar = GetComponent<AStar2D::AStar>();
    aStarInterruptable = GetComponent<AStar2D::AStarInterruptable>();
    FindNPCs();
}

void NPCManager::OnEnable() {
    subscriptions.Add(EventHandler::AfterSceneLoadEvent, this, &NPCManager::AfterSceneLoad);
}

void NPCManager::OnDisable() {
    subscriptions.Clear();
}

void NPCManager::BuildRouteTable(const SO_SceneRouteList* list) {
    sceneRouteDictionary.clear();
    if (!list) return;
    for (const SceneRoute& route : list->sceneRouteList) {
        std::string key =
            std::string(SceneNameToString(route.fromSceneName)) + std::string(SceneNameToString(route.toSceneName));
        if (sceneRouteDictionary.contains(key)) {
            engine::Log::Info(
                "** Duplicate Scene Route Key Found ** Check for duplicate routes in the scriptable object scene route "
                "list");
            continue;
        }
        sceneRouteDictionary.emplace(std::move(key), route);
    }
}

// Until villagers carry their own record component, the movers are the villagers.
void NPCManager::FindNPCs() {
    npcArray.clear();
    for (NPCMovement* movement : engine::FindObjectsOfType<NPCMovement>()) {
        npcArray.emplace_back(movement);
        if (auto* path = movement->GetComponent<NPCPath>()) path->Init(this);
    }
}

void NPCManager::AfterSceneLoad(const std::string&) {
    SetNPCsActiveStatus();
}

const SceneRoute* NPCManager::GetSceneRoute(const std::string& fromSceneName, const std::string& toSceneName) const {
    const auto it = sceneRouteDictionary.find(fromSceneName + toSceneName);
    if (it == sceneRouteDictionary.end()) {
        engine::Log::Error("No scene route found. Add route to SceneRouteList");
        return nullptr;
    }
    return &it->second;
}

void NPCManager::SetNPCsActiveStatus() {
    const std::string active = engine::SceneManager::GetActiveScene().name();
    for (const auto& ref : npcArray) {
        NPCMovement* movement = ref.get();
        if (!movement) continue;
        if (SceneNameToString(movement->npcCurrentScene) == active)
            movement->SetNPCActiveInScene();
        else
            movement->SetNPCInactiveInScene();
    }
}

bool NPCManager::BuildPath(SceneName sceneName, engine::Vector2Int start, engine::Vector2Int end,
                           NPCMovementStepStack& stack) {
    return aStar && aStar->BuildPath(sceneName, start, end, stack);
}

bool NPCManager::BuildPathIgnoringObstacles(SceneName sceneName, engine::Vector2Int start, engine::Vector2Int end,
                                            NPCMovementStepStack& stack) {
    return aStar && aStar->BuildPathIgnoringObstacles(sceneName, start, end, stack);
}

bool NPCManager::BuildPathForProceduralBuilding(const std::string& sceneKey, SceneName sceneName,
                                                engine::Vector2Int start, engine::Vector2Int end,
                                                NPCMovementStepStack& stack) {
    return aStar && aStar->BuildPathForProciduralBuilding(sceneKey, sceneName, start, end, stack);
}

std::shared_ptr<AStar2D::TaskAndStatus> NPCManager::BuildPathInteruptable(const std::string& uniqueName,
                                                                          SceneName sceneName, engine::Vector2Int start,
                                                                          engine::Vector2Int end,
                                                                          std::shared_ptr<NPCMovementStepStack> stack,
                                                                          bool ignoreObstacles) {
    if (!aStarInterruptable) {
        engine::Log::Error("NPCManager: no AStarInterruptable on " + gameObject().name());
        return nullptr;
    }
    return aStarInterruptable->BuildPath(uniqueName, sceneName, start, end, std::move(stack), ignoreObstacles);
}

void NPCManager::StopBuildPathInteruptable(const std::string& uniqueName) {
    if (aStarInterruptable) aStarInterruptable->StopBuildPath(uniqueName);
}

}  // namespace BrindleMark::NPC
