#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/scenes/SceneName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "villagers/npc/NPCMovementStep.h"
#include "villagers/pathfinding/GridNodes.h"
#include "villagers/pathfinding/NodeSearch.h"

namespace engine {
class ConfigNode;
}

namespace BrindleMark::AStar2D {

// The shortest 8-connected walk between two cells of one scene, found within one call on a node
// grid filled from the grid manager's record of that scene. On success the walk is pushed onto
// the given stack (start on top); on failure the stack is left as it was.
// Content: {"type": "AStar", "observeMovementPenalties": true, "pathMovementPenalty": 0,
//           "defaultMovementPenalty": 20}
class AStar : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;

    bool ObserveMovementPenalties() const { return observeMovementPenalties; }
    void SetObserveMovementPenalties(bool value) { observeMovementPenalties = value; }
    int32_t PathMovementPenalty() const { return pathMovementPenalty; }
    void SetPathMovementPenalty(int32_t value) { pathMovementPenalty = value; }
    int32_t DefaultMovementPenalty() const { return defaultMovementPenalty; }
    void SetDefaultMovementPenalty(int32_t value) { defaultMovementPenalty = value; }

    bool BuildPath(SceneName sceneName, engine::Vector2Int startGridPosition, engine::Vector2Int endGridPosition,
                   NPC::NPCMovementStepStack& npcMovementStepStack);
    bool BuildPathIgnoringObstacles(SceneName sceneName, engine::Vector2Int startGridPosition,
                                    engine::Vector2Int endGridPosition,
                                    NPC::NPCMovementStepStack& npcMovementStepStack);
    // The record is found by the interior's key; size and origin come from the scene given.
    bool BuildPathForProciduralBuilding(const std::string& sceneKey, SceneName sceneName,
                                        engine::Vector2Int startGridPosition, engine::Vector2Int endGridPosition,
                                        NPC::NPCMovementStepStack& npcMovementStepStack);

    bool PopulateGridNodesFromGridPropertiesDictionary(SceneName sceneName, engine::Vector2Int startGridPosition,
                                                       engine::Vector2Int endGridPosition);
    bool PopulateGridNodesFromGridPropertiesDictionary(const std::string& sceneKey, SceneName sceneName,
                                                       engine::Vector2Int startGridPosition,
                                                       engine::Vector2Int endGridPosition);
    bool FindShortestPath(bool ignoreObstacles);
    void UpdatePathOnNPCMovementStepStack(SceneName sceneName, NPC::NPCMovementStepStack& npcMovementStepStack) const;
    void EvaluateCurrentNodeNeighbours(Node& currentNode, bool ignoreObstacles);
    Node* GetValidNodeNeighbour(int32_t neighbourNodeXPosition, int32_t neighbourNodeYPosition,
                                bool ignoreObstacles) const;
    static int32_t GetDistance(const Node& nodeA, const Node& nodeB) { return NodeSearch::GetDistance(nodeA, nodeB); }

    // The last request's grid and end nodes (none before the first request).
    const GridNodes* LastGridNodes() const { return gridNodes.get(); }
    const Node* StartNode() const { return startNode; }
    const Node* TargetNode() const { return targetNode; }
    bool PathFound() const { return pathFound; }

private:
    bool Build(const std::string& sceneKey, SceneName sceneName, engine::Vector2Int start, engine::Vector2Int end,
               bool ignoreObstacles, NPC::NPCMovementStepStack& stack);

    bool observeMovementPenalties = true;
    int32_t pathMovementPenalty = 0;
    int32_t defaultMovementPenalty = 0;

    // Kept between requests of the same size: a request refills every node.
    std::unique_ptr<GridNodes> gridNodes;
    Node* startNode = nullptr;
    Node* targetNode = nullptr;
    int32_t gridWidth = 0;
    int32_t gridHeight = 0;
    int32_t originX = 0;
    int32_t originY = 0;
    NodeSearch openNodeList;
    bool pathFound = false;
};

}  // namespace BrindleMark::AStar2D
