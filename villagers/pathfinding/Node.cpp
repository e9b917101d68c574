/*
 * Resets a node for reuse, leaving its search marks, and ranks nodes by cost.
 */
#include "villagers/pathfinding/Node.h"

namespace BrindleMark::AStar2D {

void Node::ClearNode() {
    parentNode = nullptr;
    movementPenalty = 0;
    isObstacle = false;
    gCost = 0;
    hCost = 0;
}

// Costs 10 + 20 and 14 + 16 tie at 30; the second node wins with hCost 16.
int Node::CompareTo(const Node& other) const {
    if (FCost() != other.FCost()) return FCost() < other.FCost() ? -1 : 1;
    if (hCost != other.hCost) return hCost < other.hCost ? -1 : 1;
    return 0;
}

}  // namespace BrindleMark::AStar2D
