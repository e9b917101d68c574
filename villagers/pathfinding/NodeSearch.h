#pragma once

#include <cstdint>
#include <vector>

#include "core/scenes/SceneName.h"
#include "platform/engine/Math.h"
#include "villagers/npc/NPCMovementStep.h"
#include "villagers/pathfinding/GridNodes.h"
#include "villagers/pathfinding/Node.h"

class GridPropertyDetails;

namespace BrindleMark::AStar2D {

// The search both path finders run, one expansion at a time: the open list is a binary heap
// ordered by FCost then hCost (ties in no defined order), the closed set a mark on each node.
class NodeSearch {
public:
    // Starts a search on the grid with only the start node open.
    void Begin(GridNodes& grid, Node& start, Node& target);
    void Clear();

    // Takes the best open node out of the open list and closes it; none once the list is empty.
    Node* TakeBest();
    bool IsOpen(const Node& node) const { return node.openedInSearch == mark && node.closedInSearch != mark; }
    bool IsClosed(const Node& node) const { return node.closedInSearch == mark; }
    size_t OpenCount() const { return openCount; }

    // The eight neighbours, in the fixed order (-1,-1) (-1,0) (-1,1) (0,-1) (0,1) (1,-1) (1,0) (1,1);
    // a better route to one updates it, a first one opens it. Diagonals pass between obstacles.
    void EvaluateNeighbours(Node& node, bool ignoreObstacles, bool observeMovementPenalties);
    // The node at (x, y) when inside the grid, enterable and not closed; else none.
    Node* ValidNeighbour(int32_t x, int32_t y, bool ignoreObstacles) const;

    // Octile distance: 10 a straight step, 14 a diagonal one. Both the step cost and the estimate.
    static int32_t GetDistance(const Node& a, const Node& b);

private:
    // An open-list entry carries its node's keys, so ordering never touches the nodes. A node
    // whose route improves is pushed again; the older entry is dropped when it comes up closed.
    struct Entry {
        int32_t fCost;
        int32_t hCost;
        Node* node;
    };
    static bool After(const Entry& a, const Entry& b) {
        return a.fCost != b.fCost ? a.fCost > b.fCost : a.hCost > b.hCost;
    }
    void Push(Node* node);

    GridNodes* grid = nullptr;
    Node* target = nullptr;
    uint32_t mark = 0;
    size_t openCount = 0;
    std::vector<Entry> heap;
};

// A node's obstacle flag and penalty from its cell: no cell is free ground without penalty, an
// obstacle gets none, a path cell the path penalty, any other cell the default one.
void FillNodeFromCell(Node& node, const GridPropertyDetails* cell, int32_t pathMovementPenalty,
                      int32_t defaultMovementPenalty);

// Pushes the route ending at target, target first, so the start cell lies on top.
void PushPath(const Node& target, SceneName sceneName, engine::Vector2Int origin, NPC::NPCMovementStepStack& stack);

}  // namespace BrindleMark::AStar2D
