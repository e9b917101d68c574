#pragma once

#include <cstdint>
#include <vector>

#include "villagers/pathfinding/Node.h"

namespace BrindleMark::AStar2D {

// Every node of one grid, created with the grid. Nodes never move, so pointers to them stay valid
// for the grid's life.
class GridNodes {
public:
    GridNodes(int32_t width, int32_t height);

    const int32_t width;
    const int32_t height;

    // None outside the grid; an index past the far side is logged.
    Node* GetGridNode(int32_t x, int32_t y);
    // Unchecked: the caller has checked the bounds.
    Node* NodeAt(int32_t x, int32_t y) {
        return &gridNode[static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y)];
    }
    void ClearNodes();

    // A new search mark: nodes marked with older ones count as neither open nor closed.
    uint32_t BeginSearch();

private:
    std::vector<Node> gridNode;
    uint32_t lastSearch = 0;
};

}  // namespace BrindleMark::AStar2D
