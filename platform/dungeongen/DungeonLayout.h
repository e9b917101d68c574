#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dungeongen/DungeonFlow.h"
#include "platform/engine/Math.h"
#include "platform/engine/SeededRandom.h"

namespace engine {

struct PlannedRoom {
    std::string templateName;
    Vector2Int cell;  // lower-left cell
    Vector2Int size;
    bool onMainPath = true;
    // 0 at the start room, 1 at the end of the main path; a branch room has its root's depth.
    float normalizedDepth = 0;
    int connectedTo = -1;  // the room it opens from, -1 for the start room
    bool operator==(const PlannedRoom&) const = default;
};

// The opening between two touching rooms: the cell of room `to` next to room `from`.
struct Doorway {
    int from = 0;
    int to = 0;
    Vector2Int cell;
    bool operator==(const Doorway&) const = default;
};

// A level's rooms and doorways, a function of the flow and the seed alone. Rooms are in layout
// order: the main path from start to end, then the branches.
struct DungeonLayout {
    std::vector<PlannedRoom> rooms;
    std::vector<Doorway> doorways;
    int mainPathRooms = 0;
    int branchRooms = 0;
    int retryCount = 0;
    bool complete = false;  // false when no retry laid the whole main path
    bool operator==(const DungeonLayout&) const = default;
};

// Lays rooms edge to edge without overlap. The main path is laid first, restarted from scratch
// (counted as a retry) when it runs into itself; branches that find no room stop short.
class DungeonLayoutPlanner {
public:
    static constexpr int kMaxRetries = 20;

    DungeonLayoutPlanner(const DungeonFlow& flow, int32_t seed) : flow_(flow), random_(seed) {}
    void PlanMainPath(DungeonLayout& layout);
    void PlanBranches(DungeonLayout& layout);

    static DungeonLayout Plan(const DungeonFlow& flow, int32_t seed);

private:
    const FlowRoom& Pick(const std::vector<FlowRoom>& rooms);
    // Tries the sides of room `from` in a drawn order; false when none fits.
    bool Attach(DungeonLayout& layout, int from, const FlowRoom& room, bool onMainPath, float depth);
    bool TryMainPath(DungeonLayout& layout);

    const DungeonFlow& flow_;
    SeededRandom random_;
};

}  // namespace engine
