/*
 * Finds a walkable path between two cells of a scene and pushes it as movement steps. The public
 * build methods differ only in the record key and the obstacle flag and meet in Build, which fills
 * the node grid, searches it and writes the result. These stages share the grid, its origin and
 * the start and target nodes, so they must run in that order. The grid object is kept between
 * searches and replaced only when the dimensions change.
 */
#include "villagers/pathfinding/AStar.h"

#include "platform/engine/Content.h"
#include "world/grid/GridPropertiesManager.h"

namespace BrindleMark::AStar2D {

HOLLOWMERE_REGISTER_COMPONENT(AStar)

void AStar::Configure(const engine::ConfigNode& fields) {
    // Each current value serves as the fallback, so a missing field leaves the setting unchanged.
    observeMovementPenalties = fields.Bool("observeMovementPenalties", observeMovementPenalties);
    pathMovementPenalty = fields.Int("pathMovementPenalty", pathMovementPenalty);
    defaultMovementPenalty = fields.Int("defaultMovementPenalty", defaultMovementPenalty);
}

bool AStar::BuildPath(SceneName sceneName, engine::Vector2Int start, engine::Vector2Int end,
                      NPC::NPCMovementStepStack& stack) {
    return Build(std::string(SceneNameToString(sceneName)), sceneName, start, end, false, stack);
}

bool AStar::BuildPathIgnoringObstacles(SceneName sceneName, engine::Vector2Int start, engine::Vector2Int end,
                                       NPC::NPCMovementStepStack& stack) {
    return Build(std::string(SceneNameToString(sceneName)), sceneName, start, end, true, stack);
}

// The key selects the saved cell record while the scene name selects the grid dimensions and
// labels the steps, so several records can share one scene's layout.
bool AStar::BuildPathForProciduralBuilding(const std::string& sceneKey, SceneName sceneName, engine::Vector2Int start,
                                           engine::Vector2Int end, NPC::NPCMovementStepStack& stack) {
    return Build(sceneKey, sceneName, start, end, false, stack);
}

bool AStar::Build(const std::string& sceneKey, SceneName sceneName, engine::Vector2Int start, engine::Vector2Int end,
                  bool ignoreObstacles, NPC::NPCMovementStepStack& stack) {
    // Reset first, because FindShortestPath only ever sets the flag; otherwise a failed search
    // would still show the success of an earlier one.
    pathFound = false;
    if (!PopulateGridNodesFromGridPropertiesDictionary(sceneKey, sceneName, start, end)) return false;
    if (!FindShortestPath(ignoreObstacles)) return false;
    // The stack is touched only after a successful search, so on failure the caller's steps stay
    // as they were.
    UpdatePathOnNPCMovementStepStack(sceneName, stack);
    return true;
}

bool AStar::PopulateGridNodesFromGridPropertiesDictionary(SceneName sceneName, engine::Vector2Int start,
                                                          engine::Vector2Int end) {
    return PopulateGridNodesFromGridPropertiesDictionary(std::string(SceneNameToString(sceneName)), sceneName, start,
                                                         end);
}

bool AStar::PopulateGridNodesFromGridPropertiesDictionary(const std::string& sceneKey, SceneName sceneName,
                                                          engine::Vector2Int start, engine::Vector2Int end) {
    GridPropertiesManager* grid = GridPropertiesManager::Instance();
    if (!grid) return false;
    const SceneSave* record = grid->GetSceneSave(sceneKey);
    if (!record || !record->gridPropertyDetailsDictionary) return false;
    engine::Vector2Int dimensions, origin;
    if (!grid->GetGridDimensions(sceneName, dimensions, origin)) return false;

    // A grid of the right size is reused, even for another scene, because ClearNodes wipes its
    // contents below.
    if (!gridNodes || gridNodes->width != dimensions.x || gridNodes->height != dimensions.y)
        gridNodes = std::make_unique<GridNodes>(dimensions.x, dimensions.y);
    gridWidth = dimensions.x;
    gridHeight = dimensions.y;
    originX = origin.x;
    originY = origin.y;
    openNodeList.Clear();

    // Cells are given in map coordinates, while the grid counts from 0. With an origin of (-20,
    // -10), cell (-5, 3) becomes node (15, 13). The lookup must follow the possible replacement
    // above, since these pointers lead into the current grid.
    startNode = gridNodes->GetGridNode(start.x - originX, start.y - originY);
    targetNode = gridNodes->GetGridNode(end.x - originX, end.y - originY);
    // A start or end outside the grid ends the attempt before any cell is copied.
    if (!targetNode || !startNode) return false;

    // Every node starts as a cell without a record; then the map's cells inside the grid are
    // applied, one pass over the map instead of a lookup per node.
    gridNodes->ClearNodes();
    record->gridPropertyDetailsDictionary->ForEach(
        [&](const Vector2IntSerializable& coordinate, const std::shared_ptr<GridPropertyDetails>& cell) {
            const int32_t x = coordinate.x - originX, y = coordinate.y - originY;
            // The record may hold cells beyond the grid. They are left out, since the node looked
            // up next is dereferenced without a check.
            if (x < 0 || y < 0 || x >= gridWidth || y >= gridHeight) return;
            FillNodeFromCell(*gridNodes->GetGridNode(x, y), cell.get(), pathMovementPenalty, defaultMovementPenalty);
        });
    return true;
}

bool AStar::FindShortestPath(bool ignoreObstacles) {
    if (!gridNodes || !startNode || !targetNode) return false;
    openNodeList.Begin(*gridNodes, *startNode, *targetNode);
    // TakeBest gives null once no open node is left, which means the target cannot be reached. The
    // search succeeds when the target is taken from the list, not when it is first seen as a
    // neighbour.
    while (Node* current = openNodeList.TakeBest()) {
        if (current == targetNode) {
            pathFound = true;
            return true;
        }
        EvaluateCurrentNodeNeighbours(*current, ignoreObstacles);
    }
    return false;
}

void AStar::UpdatePathOnNPCMovementStepStack(SceneName sceneName, NPC::NPCMovementStepStack& stack) const {
    // The path is pushed starting from the target node. The origin goes along because node
    // positions are relative to the grid.
    if (targetNode) PushPath(*targetNode, sceneName, {originX, originY}, stack);
}

void AStar::EvaluateCurrentNodeNeighbours(Node& currentNode, bool ignoreObstacles) {
    openNodeList.EvaluateNeighbours(currentNode, ignoreObstacles, observeMovementPenalties);
}

Node* AStar::GetValidNodeNeighbour(int32_t x, int32_t y, bool ignoreObstacles) const {
    return openNodeList.ValidNeighbour(x, y, ignoreObstacles);
}

}  // namespace BrindleMark::AStar2D
