#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace BrindleMark::AStar2D {

// One cell of a node grid, with the search's costs for it.
struct Node {
    engine::Vector2Int gridPosition;
    int32_t gCost = 0;
    int32_t hCost = 0;
    bool isObstacle = false;
    int32_t movementPenalty = 0;
    Node* parentNode = nullptr;

    // Which search of its grid last opened and closed the node: membership without a list walk,
    // and no reset between searches.
    uint32_t openedInSearch = 0;
    uint32_t closedInSearch = 0;

    explicit Node(engine::Vector2Int position) : gridPosition(position) {}

    int32_t FCost() const { return gCost + hCost; }
    void ClearNode();
    // By FCost, then hCost; negative when this node comes first.
    int CompareTo(const Node& other) const;
};

}  // namespace BrindleMark::AStar2D
