/*
 * Drives one villager's path builder on small grids and checks the stack of timed steps it leaves
 * behind. A typical test places the villager, loads the scene, calls BuildPath with a schedule
 * event and then runs BuildFrames, because the search ends in later frames and the stack is not
 * filled until then. The back of the stack is the next step to walk and the front is the
 * destination. The tests also look at which event the movement holds as its target, since a
 * request that yields no steps must not change it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "player/Player.h"
#include "player/sleeping/SleepingBehavior.h"
#include "tests/villagers/npc/VillagerFixture.h"

namespace {

using namespace villagertest;
using engine::Vector2Int;

// The defaulted comparison lets EXPECT_EQ compare whole vectors of stamps, second for second.
struct Stamp {
    int hour, minute, second;
    bool operator==(const Stamp&) const = default;
};

// GoogleTest finds PrintTo through argument-dependent lookup, so it has to stay in the namespace
// of Stamp; otherwise a failure shows raw bytes. The numbers are not padded: {8, 0, 41} prints as
// 8:0:41.
void PrintTo(const Stamp& s, std::ostream* os) {
    *os << s.hour << ":" << s.minute << ":" << s.second;
}

// The villager stands at from, the event points to to, and now is the clock at the moment of the
// request. Entry i of cells and entry i of stamps describe the same step, so both lists need the
// same length.
struct StampCase {
    const char* name;
    Vector2Int from, to;
    Stamp now;
    std::vector<Vector2Int> cells;  // the stack from the top, after the standing cell was taken
    std::vector<Stamp> stamps;
};

void PrintTo(const StampCase& c, std::ostream* os) {
    *os << c.name;
}

// The TEST_F tests below use this fixture for its VillagerTest half. They run without a parameter,
// so GetParam may be called from TEST_P bodies only; elsewhere GoogleTest aborts.
class NPCPathStampTest : public VillagerTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(NPCPathStampTest, StampsEachStepWithItsDueTime) {
    const StampCase& c = GetParam();
    Build(SceneName::Scene2_Town, c.from);
    LoadScene("Scene2_Town");
    SetClock(c.now.hour, c.now.minute, c.now.second);
    // The event's own time of 8:00 plays no part in the stamps. They count from the clock: the
    // case set to 10:00:00 gets 10:00:58 for its first step although its event is due at 8:00.
    const ScheduleEventRef event = MakeEvent(8, 0, SceneName::Scene2_Town, {c.to.x, c.to.y});
    path->BuildPath(event, false);
    EXPECT_TRUE(path->IsBuilding());
    BuildFrames();
    ASSERT_FALSE(path->IsBuilding());

    std::vector<Vector2Int> cells;
    std::vector<Stamp> stamps;
    // Reads from the back to the front, which gives the steps in walking order, as the cases list
    // them.
    for (auto it = Stack().rbegin(); it != Stack().rend(); ++it) {
        cells.push_back(it->gridCoordinate);
        stamps.push_back({it->hour, it->minute, it->second});
        EXPECT_EQ(it->sceneName, SceneName::Scene2_Town);
    }
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(stamps, c.stamps);
    EXPECT_EQ(movement->NpcCurrentScheduleEvent(), event) << "a built path makes the event the target";
    EXPECT_EQ(movement->npcTargetGridPosition, (engine::Vector3Int{c.to.x, c.to.y, 0}));
}

// A straight step takes 41 seconds and a diagonal one 58, and the times add up along the path. A
// diagonal and then a straight step from 10:00:00 give 10:00:58 and, after 99 seconds in all,
// 10:01:39. From 23:59:50 the first straight step falls on 24:00:31, which is stamped 0:00:31. The
// last argument names the tests after their cases, so the names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, NPCPathStampTest,
    ::testing::Values(
        StampCase{"TwoCellsEast", {1, 1}, {3, 1}, {8, 0, 0}, {{2, 1}, {3, 1}}, {{8, 0, 41}, {8, 1, 22}}},
        StampCase{"OneDiagonal", {1, 1}, {2, 2}, {8, 0, 0}, {{2, 2}}, {{8, 0, 58}}},
        StampCase{"DiagonalThenStraight", {1, 1}, {3, 2}, {10, 0, 0}, {{2, 2}, {3, 2}}, {{10, 0, 58}, {10, 1, 39}}},
        StampCase{"PastMidnightStartsAgainAtHourZero",
                  {1, 1},
                  {4, 1},
                  {23, 59, 50},
                  {{2, 1}, {3, 1}, {4, 1}},
                  {{0, 0, 31}, {0, 1, 12}, {0, 1, 53}}}),
    [](const ::testing::TestParamInfo<StampCase>& info) { return std::string(info.param.name); });

TEST_F(NPCPathStampTest, TheStandingCellLeavesTheTargetAsItWas) {
    Build(SceneName::Scene2_Town, {4, 4});
    LoadScene("Scene2_Town");
    // An earlier target is set first, so that the test can tell a target left alone from one that
    // was replaced or cleared.
    const ScheduleEventRef first = MakeEvent(7, 0, SceneName::Scene2_Town, {6, 4});
    movement->SetScheduleEventDetails(first);
    path->BuildPath(MakeEvent(8, 0, SceneName::Scene2_Town, {4, 4}), false);
    BuildFrames();
    EXPECT_FALSE(path->IsBuilding());
    EXPECT_EQ(movement->NpcCurrentScheduleEvent(), first);
    EXPECT_EQ(Stack().size(), 1u) << "the one-cell path stays as found";
}

TEST_F(NPCPathStampTest, UnreachableDestinationGivesNoPathAndClearsBuilding) {
    // The second drawing is the town, with x as the column and y as the row, both from 0. Cell (9,
    // 3) is open, but its drawn neighbours (8, 2), (9, 2) and (8, 3) are walls, so no search from
    // (0, 0) gets there.
    DrawScenes(Open(10, 10), {"..........", "#########.", "........##", "........#."});
    Build(SceneName::Scene2_Town, {0, 0});
    LoadScene("Scene2_Town");
    path->BuildPath(MakeEvent(8, 0, SceneName::Scene2_Town, {9, 3}), false);
    BuildFrames();
    EXPECT_FALSE(path->IsBuilding());
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(movement->NpcCurrentScheduleEvent(), nullptr);
}

TEST_F(NPCPathStampTest, OfTwoRequestsInOneFrameOnlyTheSecondIsBuilt) {
    Build(SceneName::Scene2_Town, {1, 1});
    LoadScene("Scene2_Town");
    const ScheduleEventRef first = MakeEvent(8, 0, SceneName::Scene2_Town, {6, 1});
    const ScheduleEventRef second = MakeEvent(8, 0, SceneName::Scene2_Town, {1, 5});
    path->BuildPath(first, false);
    path->BuildPath(second, false);
    EXPECT_EQ(finder->TaskAndStatuses().size(), 1u) << "the first request was cancelled";
    BuildFrames();
    ASSERT_FALSE(Stack().empty());
    EXPECT_EQ(Stack().front().gridCoordinate, (Vector2Int{1, 5}));
    // The two destinations are chosen to tell the paths apart: the first runs along the row from x
    // 2 to 6, the second stays in column 1. One leftover step of the first would show up as
    // another x.
    for (const NPCMovementStep& step : Stack()) EXPECT_EQ(step.gridCoordinate.x, 1) << "nothing of the first path";
    EXPECT_EQ(movement->NpcCurrentScheduleEvent(), second);
}

TEST_F(NPCPathStampTest, NoPathIsBuiltWhileThePlayerSleeps) {
    engine::GameObject* playerObject = engine::GameObject::Create("Player");
    auto* sleeping = playerObject->AddComponent<BrindleMark::SleepingBehavior>();
    playerObject->AddComponent<Player>();
    Build(SceneName::Scene2_Town, {1, 1});
    LoadScene("Scene2_Town");
    // A leftover step goes on the stack before the request, to show that BuildPath empties the
    // stack even when it then refuses to search.
    Stack().push_back(Step(SceneName::Scene2_Town, 2, 1, Now() + 41));
    sleeping->sleepingProcedureStarted = true;
    path->BuildPath(MakeEvent(8, 0, SceneName::Scene2_Town, {5, 1}), false);
    EXPECT_FALSE(path->IsBuilding());
    EXPECT_TRUE(finder->TaskAndStatuses().empty());
    EXPECT_TRUE(Stack().empty()) << "the old path is dropped all the same";

    sleeping->sleepingProcedureStarted = false;
    // The refused request was not queued, as the empty task list showed, so the villager has to be
    // asked again after waking. The four steps are (2, 1) to (5, 1).
    path->BuildPath(MakeEvent(8, 0, SceneName::Scene2_Town, {5, 1}), false);
    BuildFrames();
    EXPECT_EQ(Stack().size(), 4u);
}

// The farm leg leaves at (9, 5) and the town leg enters at (0, 5). The outer ends of the walk come
// from the villager's own cell and from the event.
constexpr const char* kFarmToTown = R"({"sceneRouteList": [
    {"fromSceneName": "Scene1_Farm", "toSceneName": "Scene2_Town", "scenePathList": [
        {"sceneName": "Scene1_Farm", "fromGridCell": [99999, 99999], "toGridCell": [9, 5]},
        {"sceneName": "Scene2_Town", "fromGridCell": [0, 5], "toGridCell": [99999, 99999]}]}]})";

TEST_F(NPCPathStampTest, ARouteIsWalkedLegByLegWithEachStepInItsScene) {
    Build(SceneName::Scene1_Farm, {6, 5}, kFarmToTown);
    LoadScene("Scene1_Farm");
    SetClock(9, 0, 0);
    const ScheduleEventRef event = MakeEvent(9, 0, SceneName::Scene2_Town, {2, 5});
    path->BuildPath(event, false);
    BuildFrames();
    ASSERT_FALSE(path->IsBuilding());

    std::vector<std::pair<SceneName, Vector2Int>> walk;
    for (auto it = Stack().rbegin(); it != Stack().rend(); ++it) walk.emplace_back(it->sceneName, it->gridCoordinate);
    const std::vector<std::pair<SceneName, Vector2Int>> expected = {
        {SceneName::Scene1_Farm, {7, 5}}, {SceneName::Scene1_Farm, {8, 5}}, {SceneName::Scene1_Farm, {9, 5}},
        {SceneName::Scene2_Town, {0, 5}}, {SceneName::Scene2_Town, {1, 5}}, {SceneName::Scene2_Town, {2, 5}}};
    EXPECT_EQ(walk, expected) << "the first leg starts where the villager stands and the farm comes first";
    // The first step is due one straight step after 9:00:00, that is 32400 + 41 seconds into the
    // day.
    EXPECT_EQ(Due(Stack().back()), 9 * 3600 + 41);
    EXPECT_EQ(movement->NpcCurrentScheduleEvent(), event);
}

TEST_F(NPCPathStampTest, AFailedLegIsPassedOverAndTheRestIsKept) {
    // The wall stands on farm cell (9, 5), the very cell where the route leaves the farm, so the
    // first leg cannot be found while the town leg still can.
    DrawScenes({"..........", "..........", "..........", "..........", "..........", ".........#"}, Open(10, 10));
    Build(SceneName::Scene1_Farm, {6, 5}, kFarmToTown);
    LoadScene("Scene1_Farm");
    path->BuildPath(MakeEvent(9, 0, SceneName::Scene2_Town, {2, 5}), false);
    BuildFrames();
    ASSERT_FALSE(path->IsBuilding());
    // The town leg runs over (0, 5), (1, 5) and (2, 5). With the farm leg gone its first cell is
    // on top of the stack and is taken off, which leaves two.
    ASSERT_EQ(Stack().size(), 2u) << "the town leg less its first cell, taken as the standing cell";
    for (const NPCMovementStep& step : Stack()) EXPECT_EQ(step.sceneName, SceneName::Scene2_Town);
    EXPECT_EQ(Stack().front().gridCoordinate, (Vector2Int{2, 5}));
}

TEST_F(NPCPathStampTest, WithoutARouteThereIsNoPathAndTheMissingRouteIsLogged) {
    Build(SceneName::Scene1_Farm, {6, 5}, kFarmToTown);
    LoadScene("Scene1_Farm");
    engine::LogCapture log;
    // The route list leads from the farm to the town and nowhere else, so this scene has no entry.
    // The request ends inside the call, which is why no BuildFrames follows.
    path->BuildPath(MakeEvent(9, 0, SceneName::Scene5_NorthForest, {2, 5}), false);
    EXPECT_FALSE(path->IsBuilding());
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No scene route found. Add route to SceneRouteList"));
}

}  // namespace
