#include "platform/dungeongen/DungeonLayout.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Touching rooms share at least this many cells of edge, so a doorway fits with walls beside it.
constexpr int kMinOverlap = 3;

bool Overlaps(const PlannedRoom& a, Vector2Int cell, Vector2Int size) {
    return a.cell.x < cell.x + size.x && cell.x < a.cell.x + a.size.x && a.cell.y < cell.y + size.y &&
           cell.y < a.cell.y + a.size.y;
}

// Where along the shared edge the new room may sit: [lo, hi] of its lower coordinate.
std::pair<int, int> Slide(int fromStart, int fromSize, int size) {
    const int overlap = std::min({kMinOverlap, fromSize, size});
    return {fromStart - size + overlap, fromStart + fromSize - overlap};
}

}  // namespace

const FlowRoom& DungeonLayoutPlanner::Pick(const std::vector<FlowRoom>& rooms) {
    float total = 0;
    for (const FlowRoom& room : rooms) total += room.weight;
    if (total <= 0) return rooms[static_cast<size_t>(random_.Next(static_cast<int32_t>(rooms.size())))];
    const double r = random_.NextDouble() * total;
    float sum = 0;
    for (const FlowRoom& room : rooms) {
        sum += room.weight;
        if (r < sum) return room;
    }
    return rooms.back();
}

bool DungeonLayoutPlanner::Attach(DungeonLayout& layout, int from, const FlowRoom& room, bool onMainPath, float depth) {
    const PlannedRoom parent = layout.rooms[static_cast<size_t>(from)];
    // Right, up, down, left; the main path never turns back left, so it keeps moving away.
    std::array<int, 4> sides{0, 1, 2, 3};
    const int count = onMainPath ? 3 : 4;
    for (int i = count - 1; i > 0; --i)
        std::swap(sides[static_cast<size_t>(i)], sides[static_cast<size_t>(random_.Next(i + 1))]);
    for (int s = 0; s < count; ++s) {
        const int side = sides[static_cast<size_t>(s)];
        const bool horizontal = side == 0 || side == 3;
        const auto [lo, hi] = horizontal ? Slide(parent.cell.y, parent.size.y, room.size.y)
                                         : Slide(parent.cell.x, parent.size.x, room.size.x);
        const int along = lo + random_.Next(hi - lo + 1);
        Vector2Int cell;
        if (side == 0) cell = {parent.cell.x + parent.size.x, along};
        if (side == 1) cell = {along, parent.cell.y + parent.size.y};
        if (side == 2) cell = {along, parent.cell.y - room.size.y};
        if (side == 3) cell = {parent.cell.x - room.size.x, along};
        const bool blocked = std::any_of(layout.rooms.begin(), layout.rooms.end(),
                                         [&](const PlannedRoom& other) { return Overlaps(other, cell, room.size); });
        if (blocked) continue;
        PlannedRoom placed{room.templateName, cell, room.size, onMainPath, depth, from};
        // The doorway sits in the middle of the shared stretch of edge.
        Vector2Int door;
        if (horizontal) {
            const int a = std::max(parent.cell.y, cell.y);
            const int b = std::min(parent.cell.y + parent.size.y, cell.y + room.size.y);
            door = {side == 0 ? cell.x : cell.x + room.size.x - 1, (a + b - 1) / 2};
        } else {
            const int a = std::max(parent.cell.x, cell.x);
            const int b = std::min(parent.cell.x + parent.size.x, cell.x + room.size.x);
            door = {(a + b - 1) / 2, side == 1 ? cell.y : cell.y + room.size.y - 1};
        }
        layout.rooms.push_back(std::move(placed));
        layout.doorways.push_back({from, static_cast<int>(layout.rooms.size()) - 1, door});
        return true;
    }
    return false;
}

bool DungeonLayoutPlanner::TryMainPath(DungeonLayout& layout) {
    layout.rooms.clear();
    layout.doorways.clear();
    const int length = flow_.mainPathLength;
    const FlowRoom& start = Pick(flow_.start);
    layout.rooms.push_back({start.templateName, flow_.origin, start.size, true, 0, -1});
    for (int i = 1; i < length; ++i) {
        const FlowRoom& room = Pick(i == length - 1 ? flow_.end : flow_.main);
        const float depth = static_cast<float>(i) / static_cast<float>(length - 1);
        if (!Attach(layout, i - 1, room, true, depth)) return false;
    }
    return true;
}

void DungeonLayoutPlanner::PlanMainPath(DungeonLayout& layout) {
    layout.retryCount = 0;
    while (!(layout.complete = TryMainPath(layout)) && layout.retryCount < kMaxRetries) ++layout.retryCount;
    layout.mainPathRooms = static_cast<int>(layout.rooms.size());
}

void DungeonLayoutPlanner::PlanBranches(DungeonLayout& layout) {
    const int mainRooms = layout.mainPathRooms;
    if (mainRooms == 0) return;
    for (int b = 0; b < flow_.branchCount; ++b) {
        // Branches leave the middle of the path; a path of one or two rooms offers its start.
        const int root = mainRooms > 2 ? 1 + random_.Next(mainRooms - 2) : 0;
        const float depth = layout.rooms[static_cast<size_t>(root)].normalizedDepth;
        int from = root;
        for (int i = 0; i < flow_.branchLength; ++i) {
            if (!Attach(layout, from, Pick(flow_.branch), false, depth)) break;
            from = static_cast<int>(layout.rooms.size()) - 1;
            ++layout.branchRooms;
        }
    }
}

DungeonLayout DungeonLayoutPlanner::Plan(const DungeonFlow& flow, int32_t seed) {
    DungeonLayout layout;
    DungeonLayoutPlanner planner(flow, seed);
    planner.PlanMainPath(layout);
    planner.PlanBranches(layout);
    return layout;
}

}  // namespace engine
