/*
 * Runs an A* search over a grid in steps driven by the caller. Begin opens the start node,
 * TakeBest closes and returns the cheapest open node, and EvaluateNeighbours opens or improves the
 * cells around it, so the two are called in turn until the target is taken or no node is left.
 * Whether a node is open or closed is read from the marks on it, while the heap only supplies the
 * order. PushPath then follows the parent links back from the target.
 */
#include "villagers/pathfinding/NodeSearch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "world/grid/GridPropertyDetails.h"

namespace BrindleMark::AStar2D {

namespace {

constexpr std::array<std::pair<int32_t, int32_t>, 8> kNeighbourOffsets = {
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

}  // namespace

void NodeSearch::Begin(GridNodes& grid_, Node& start, Node& target_) {
    grid = &grid_;
    target = &target_;
    mark = grid->BeginSearch();
    heap.clear();
    openCount = 0;
    // The null parent ends the walk in PushPath, so a link left on the start node by an earlier
    // search must not survive.
    start.parentNode = nullptr;
    start.gCost = 0;
    start.hCost = 0;
    Push(&start);
}

void NodeSearch::Clear() {
    grid = nullptr;
    target = nullptr;
    heap.clear();
    openCount = 0;
}

Node* NodeSearch::TakeBest() {
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), After);
        Node* best = heap.back().node;
        heap.pop_back();
        // A node pushed again after an improvement has a cheaper entry that came up first and
        // closed it. This older entry is skipped without touching openCount, which counts open
        // nodes, not heap entries.
        if (IsClosed(*best)) continue;
        best->closedInSearch = mark;
        --openCount;
        return best;
    }
    return nullptr;
}

void NodeSearch::EvaluateNeighbours(Node& node, bool ignoreObstacles, bool observeMovementPenalties) {
    for (const auto& [dx, dy] : kNeighbourOffsets) {
        Node* neighbour = ValidNeighbour(node.gridPosition.x + dx, node.gridPosition.y + dy, ignoreObstacles);
        if (!neighbour) continue;
        // From a node with gCost 20, a diagonal step onto a cell with penalty 5 costs 20 + 14 + 5
        // = 39.
        int32_t cost = node.gCost + ((dx != 0 && dy != 0) ? 14 : 10);
        if (observeMovementPenalties) cost += neighbour->movementPenalty;
        const bool inOpen = IsOpen(*neighbour);
        // An equal cost is no improvement, so the first route found keeps its parent and no extra
        // entry is pushed.
        if (inOpen && cost >= neighbour->gCost) continue;
        neighbour->gCost = cost;
        neighbour->hCost = GetDistance(*neighbour, *target);
        neighbour->parentNode = &node;
        if (!inOpen) ++openCount;
        // Push copies the costs into the heap entry, so both must be set by now.
        Push(neighbour);
    }
}

Node* NodeSearch::ValidNeighbour(int32_t x, int32_t y, bool ignoreObstacles) const {
    if (!grid || x < 0 || y < 0 || x >= grid->width || y >= grid->height) return nullptr;
    Node* node = grid->NodeAt(x, y);
    if ((node->isObstacle && !ignoreObstacles) || IsClosed(*node)) return nullptr;
    return node;
}

// For offsets 3 and 5 this gives three diagonal and two straight steps: 14 * 3 + 10 * 2 = 62.
int32_t NodeSearch::GetDistance(const Node& a, const Node& b) {
    const int32_t dx = std::abs(a.gridPosition.x - b.gridPosition.x);
    const int32_t dy = std::abs(a.gridPosition.y - b.gridPosition.y);
    const int32_t diagonal = std::min(dx, dy);
    return 14 * diagonal + 10 * (std::max(dx, dy) - diagonal);
}

void NodeSearch::Push(Node* node) {
    node->openedInSearch = mark;
    heap.push_back({node->FCost(), node->hCost, node});
    // After ranks the costlier entry lower, which turns the standard max-heap into one with the
    // cheapest entry in front.
    std::push_heap(heap.begin(), heap.end(), After);
}

void FillNodeFromCell(Node& node, const GridPropertyDetails* cell, int32_t pathMovementPenalty,
                      int32_t defaultMovementPenalty) {
    node.ClearNode();
    if (!cell) return;
    if (cell->isNPCObstacle)
        node.isObstacle = true;
    else
        node.movementPenalty = cell->isPath ? pathMovementPenalty : defaultMovementPenalty;
}

void PushPath(const Node& target, SceneName sceneName, engine::Vector2Int origin, NPC::NPCMovementStepStack& stack) {
    for (const Node* node = &target; node; node = node->parentNode) {
        NPC::NPCMovementStep step;
        step.sceneName = sceneName;
        step.gridCoordinate = node->gridPosition + origin;
        stack.push_back(step);
    }
}

}  // namespace BrindleMark::AStar2D
