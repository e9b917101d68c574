/*
 * Stores a grid's nodes column by column in one vector and numbers the searches run on them.
 */
#include "villagers/pathfinding/GridNodes.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace BrindleMark::AStar2D {

GridNodes::GridNodes(int32_t width_, int32_t height_) : width(std::max(width_, 0)), height(std::max(height_, 0)) {
    gridNode.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The loop order must match NodeAt: with height 4, node (2, 3) is element 2 * 4 + 3 = 11.
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y) gridNode.emplace_back(engine::Vector2Int{x, y});
}

Node* GridNodes::GetGridNode(int32_t x, int32_t y) {
    if (x >= width || y >= height) {
        engine::Log::Info("Requested grid node is out of range");
        return nullptr;
    }
    if (x < 0 || y < 0) return nullptr;
    return NodeAt(x, y);
}

void GridNodes::ClearNodes() {
    for (Node& node : gridNode) node.ClearNode();
}

uint32_t GridNodes::BeginSearch() {
    // Mark 0 is kept for nodes no search has touched, so numbering starts at 1.
    if (++lastSearch == 0) {
        // The marks wrapped: forget every old one so none is mistaken for the new search's.
        for (Node& node : gridNode) node.openedInSearch = node.closedInSearch = 0;
        lastSearch = 1;
    }
    return lastSearch;
}

}  // namespace BrindleMark::AStar2D
