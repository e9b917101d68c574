/*
 * Plans room layouts from a small JSON flow and checks their geometry. SampleFlow turns text into
 * a flow, the tests hand it to the planner with a seed, and Touch and Inside judge the rectangles
 * that come back. A room covers the cells from cell up to, but not including, cell + size, and the
 * comparisons here rely on that half-open rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dungeongen/DungeonLayout.h"

using namespace engine;

namespace {

// Splices the two counts into otherwise fixed JSON. The start and end templates have names of
// their own, so a test can tell from a room's templateName which role it was laid for.
DungeonFlow SampleFlow(int mainPath, int branches) {
    std::string error;
    const std::string text = R"({"origin": [-8, -3], "mainPathLength": )" + std::to_string(mainPath) +
                             R"(, "branchCount": )" + std::to_string(branches) + R"(, "branchLength": 2,
        "start": [{"template": "Start", "size": [10, 8]}],
        "main": [{"template": "Wide", "size": [12, 6], "weight": 1}, {"template": "Tall", "size": [6, 12], "weight": 3}],
        "end": [{"template": "Exit", "size": [8, 8]}],
        "branch": [{"template": "Nook", "size": [5, 5]}]})";
    auto flow = DungeonFlow::Parse("Sample", text, error);
    EXPECT_TRUE(flow) << error;
    return *flow;
}

// True when the rooms share a stretch of wall; meeting at a corner is not enough. With a at (0, 0)
// sized 10 by 8 and b at (10, 7) sized 5 by 5, the x edges meet at 10 and the y ranges overlap, so
// they touch. Move b to (10, 8) and both edges meet but neither range overlaps, so they don't.
bool Touch(const PlannedRoom& a, const PlannedRoom& b) {
    const bool xTouch = a.cell.x + a.size.x == b.cell.x || b.cell.x + b.size.x == a.cell.x;
    const bool yTouch = a.cell.y + a.size.y == b.cell.y || b.cell.y + b.size.y == a.cell.y;
    const bool xShare = a.cell.x < b.cell.x + b.size.x && b.cell.x < a.cell.x + a.size.x;
    const bool yShare = a.cell.y < b.cell.y + b.size.y && b.cell.y < a.cell.y + a.size.y;
    return (xTouch && yShare) || (yTouch && xShare);
}

// The far edge is excluded: a room at x = -8 that is 10 wide holds cells -8 to 1, and 2 already
// belongs to a neighbour.
bool Inside(const PlannedRoom& room, Vector2Int cell) {
    return cell.x >= room.cell.x && cell.x < room.cell.x + room.size.x && cell.y >= room.cell.y &&
           cell.y < room.cell.y + room.size.y;
}

}  // namespace

TEST(DungeonLayoutTest, OneSeedGivesOneLayoutWhateverWasPlannedBetween) {
    const DungeonFlow flow = SampleFlow(6, 3);
    const DungeonLayout first = DungeonLayoutPlanner::Plan(flow, 1234);
    // Random state carried over from one call to the next would show up here as a different second
    // layout for 1234.
    for (int32_t other : {0, -7, 99999, 1235}) (void)DungeonLayoutPlanner::Plan(flow, other);
    EXPECT_EQ(DungeonLayoutPlanner::Plan(flow, 1234), first);

    // Two seeds may happen to lay the same level, so one match among the five is tolerated.
    int differing = 0;
    for (int32_t other : {1, 2, 3, 4, 5})
        if (!(DungeonLayoutPlanner::Plan(flow, other) == first)) ++differing;
    EXPECT_GE(differing, 4) << "other seeds lay other levels";
}

TEST(DungeonLayoutTest, RoomsFollowTheFlowTouchWithoutOverlapAndOpenIntoOneAnother) {
    const DungeonFlow flow = SampleFlow(8, 4);
    for (int32_t seed : {1, 42, -5, 2026}) {
        const DungeonLayout layout = DungeonLayoutPlanner::Plan(flow, seed);
        ASSERT_TRUE(layout.complete) << seed;
        // These counts are asserted, not just expected, because the checks below index rooms[7].
        ASSERT_EQ(layout.mainPathRooms, 8);
        ASSERT_EQ(static_cast<int>(layout.rooms.size()), layout.mainPathRooms + layout.branchRooms);
        EXPECT_EQ(layout.rooms.front().templateName, "Start");
        EXPECT_EQ(layout.rooms.front().cell, Vector2Int(-8, -3));
        EXPECT_EQ(layout.rooms[7].templateName, "Exit");
        EXPECT_FLOAT_EQ(layout.rooms[7].normalizedDepth, 1.0f);
        for (size_t i = 0; i < layout.rooms.size(); ++i) {
            const PlannedRoom& room = layout.rooms[i];
            // Main path rooms come first in the list and branch rooms after them. Depth along the
            // path is i / (8 - 1), so the first room has 0 and the eighth has 1.
            EXPECT_EQ(room.onMainPath, static_cast<int>(i) < layout.mainPathRooms);
            if (room.onMainPath) EXPECT_FLOAT_EQ(room.normalizedDepth, static_cast<float>(i) / 7.0f);
            for (size_t j = i + 1; j < layout.rooms.size(); ++j) {
                const PlannedRoom& other = layout.rooms[j];
                // Two rectangles are apart when a gap or a shared edge separates them on at least
                // one axis; <= is what lets neighbours touch.
                const bool apart =
                    room.cell.x + room.size.x <= other.cell.x || other.cell.x + other.size.x <= room.cell.x ||
                    room.cell.y + room.size.y <= other.cell.y || other.cell.y + other.size.y <= room.cell.y;
                EXPECT_TRUE(apart) << "seed " << seed << ": rooms " << i << " and " << j << " overlap";
            }
        }
        // One doorway fewer than rooms, as in a tree: each door joins a room to the one it was
        // attached to.
        ASSERT_EQ(layout.doorways.size(), layout.rooms.size() - 1);
        for (const Doorway& door : layout.doorways) {
            const PlannedRoom& from = layout.rooms[static_cast<size_t>(door.from)];
            const PlannedRoom& to = layout.rooms[static_cast<size_t>(door.to)];
            EXPECT_EQ(to.connectedTo, door.from);
            EXPECT_TRUE(Touch(from, to));
            // The doorway's cell lies in the room being entered; since rooms do not overlap, it is
            // outside the room it leads from.
            EXPECT_TRUE(Inside(to, door.cell));
        }
    }
}

TEST(DungeonLayoutTest, AFlowWithoutStartOrEndRoomOrUnreadableIsRefused) {
    std::string error;
    EXPECT_FALSE(DungeonFlow::Parse("NoEnd", R"({"start": [{"template": "A"}]})", error));
    EXPECT_FALSE(error.empty());
    // Without this, the message left by the first refusal would satisfy the second check.
    error.clear();
    EXPECT_FALSE(DungeonFlow::Parse("Broken", "{\"start\": [", error));
    EXPECT_FALSE(error.empty());
    const auto single = DungeonFlow::Parse("One", R"({"mainPathLength": 1, "start": [{"template": "A"}],
        "end": [{"template": "B"}]})",
                                           error);
    ASSERT_TRUE(single);
    const DungeonLayout layout = DungeonLayoutPlanner::Plan(*single, 3);
    // A main path of one room gets the start room only in count, and its depth must be 0, where i
    // / (length - 1) would divide by zero.
    ASSERT_EQ(layout.rooms.size(), 1u);
    EXPECT_FLOAT_EQ(layout.rooms[0].normalizedDepth, 0.0f);
}
