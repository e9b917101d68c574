#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/Subscriptions.h"
#include "core/predicates/IPredicateEvaluator.h"
#include "core/scenes/SceneName.h"
#include "core/utils/Singleton.h"
#include "platform/engine/Dictionary.h"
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

class NPC_Data;

namespace BrindleMark::NPC {

class NPC;
class NPCMovement;
class NPCRelationships;

// The one way to the villagers: the route table between scenes, the two path finders of its
// object, the villagers by identity, the relationship changes dialogues and quests ask for,
// the opening of their shops, and the villagers' showing after each scene load. A call naming
// a villager nobody registered does nothing but log.
// Content: {"type": "NPCManager", "so_SceneRouteList": "SceneRouteList"} (a name under "Data/Routes/")
class NPCManager : public Utils::Singleton<NPCManager>, public Predicates::IPredicateEvaluator {
public:
    std::shared_ptr<SO_SceneRouteList> so_SceneRouteList;
    std::map<std::string, SceneRoute> sceneRouteDictionary;
    // The villagers found at wake, in the engine's stable order.
    std::vector<engine::Ref<NPC>> npcArray;
    // Filled before the first frame; the first villager of an identity keeps it.
    engine::Dictionary<const NPC_Data*, engine::Ref<NPC>> dictionaryNPC_DataAndNPC;
    engine::Ref<AStar2D::AStar> aStar;
    engine::Ref<AStar2D::AStarInterruptable> aStarInterruptable;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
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

    // Null (logged) for an identity no villager carries.
    NPC* GetNPC(const NPC_Data* npcData) const;
    // Clamped to 0..100; any non-zero amount writes the smile or sad line, even when clamped.
    void ChangeRelationshipsWithNPC(const NPC_Data* npcData, int amount);
    // Raises OnNPCAcquainted only the first time.
    void NPCAcquaintanceHappened(const NPC_Data* npcData);
    // Stores the key once, raises OnNPCStringKey every time.
    void NPCGivenKey(const NPC_Data* npcData, const std::string& key);
    // Both open one frame after the call.
    void OpenNPCShop(const NPC_Data* npcData);
    void OpenNPCUpgrades(const NPC_Data* npcData);
    // Answers Relationships [name, minimum], Acquaintance [name] (true until met), HaveNotKey
    // [name, key] and HasItem [item ID, count] (the amount held, over all stacks). No answer for
    // other predicates, a villager nobody registered, or fewer parameters than read (logged).
    std::optional<bool> Evaluate(Predicates::PredicateType predicate,
                                 const std::vector<std::string>& parameters) override;

    // Builds the route table from a list; duplicates after the first are logged and dropped.
    void BuildRouteTable(const SO_SceneRouteList* list);
    void FindNPCs();
    // The identity map from npcArray; run before the first frame.
    void RegisterNPCs();

private:
    NPCRelationships* FindRelationshipsByName(const std::string& charName) const;

    Subscriptions subscriptions;
};

}  // namespace BrindleMark::NPC
