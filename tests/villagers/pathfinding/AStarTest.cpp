/*
 * Checks the one-call path search on small maps drawn as text, along with the node grid and node
 * ordering it relies on. A table of cases covers routes, costs and failures, and separate tests
 * cover penalties, grid origins, changed cells and building interiors. A straight step costs 10
 * and a diagonal one 14, plus a penalty for the kind of cell entered, and the total is read from
 * the target node after the build. Maps must be added before MakeAStar, which starts the grid
 * manager.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/villagers/pathfinding/PathGridFixture.h"
#include "villagers/pathfinding/AStar.h"

namespace {

using BrindleMark::AStar2D::AStar;
using BrindleMark::AStar2D::GridNodes;
using BrindleMark::AStar2D::Node;
using BrindleMark::NPC::NPCMovementStep;
using BrindleMark::NPC::NPCMovementStepStack;
using engine::Vector2Int;

// The cells of a stack from top (the first cell walked to) to bottom.
std::vector<Vector2Int> Cells(const NPCMovementStepStack& stack) {
    std::vector<Vector2Int> cells;
    // The top of the stack is its last element, so reading it backwards gives the cells in walking
    // order, start first.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) cells.push_back(it->gridCoordinate);
    return cells;
}

class AStarTest : public pathtest::PathGridTest {
protected:
    // Both penalties default to 0, so a test that does not ask for them sees a cost made of
    // distance alone.
    AStar* MakeAStar(int pathPenalty = 0, int defaultPenalty = 0) {
        StartGrid();
        auto* aStar = engine::GameObject::Create("NPCManager")->AddComponent<AStar>();
        aStar->SetPathMovementPenalty(pathPenalty);
        aStar->SetDefaultMovementPenalty(defaultPenalty);
        return aStar;
    }
};

struct PathCase {
    // Also used as the test's name suffix, so it must be unique in the table and hold only letters
    // and digits.
    const char* name;
    std::vector<std::string> rows;
    Vector2Int start, end;
    bool ignoreObstacles;
    bool found;
    int cost;                       // the target's route cost when found
    std::vector<Vector2Int> cells;  // expected stack from the top; empty: only the cost is checked
};

// GoogleTest finds this by argument lookup and shows the case's name in failure output instead of
// its raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class AStarPathTableTest : public AStarTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(AStarPathTableTest, FindsTheExpectedStackAndCost) {
    const PathCase& c = GetParam();
    AddScene("Scene2_Town", c.rows);
    AStar* aStar = MakeAStar();
    // A marker step in another scene, at a cell no map here contains. After a failure it must be
    // the only step left, and after a success it must lie below the path.
    NPCMovementStepStack stack{NPCMovementStep{SceneName::Scene1_Farm, 1, 2, 3, {99, 99}}};
    const bool found = c.ignoreObstacles
                           ? aStar->BuildPathIgnoringObstacles(SceneName::Scene2_Town, c.start, c.end, stack)
                           : aStar->BuildPath(SceneName::Scene2_Town, c.start, c.end, stack);
    ASSERT_EQ(found, c.found);
    if (!c.found) {
        // An assertion and not an expectation, because front() on the next line needs an element
        // to read.
        ASSERT_EQ(stack.size(), 1u) << "a failed build leaves the stack as it was";
        EXPECT_EQ(stack.front().gridCoordinate, (Vector2Int{99, 99}));
        return;
    }
    EXPECT_EQ(aStar->TargetNode()->gCost, c.cost);
    std::vector<Vector2Int> cells = Cells(stack);
    ASSERT_EQ(cells.back(), (Vector2Int{99, 99})) << "the path goes on top of what was there";
    // Takes the marker off, so that what remains is the path alone, from start to target.
    cells.pop_back();
    EXPECT_EQ(cells.front(), c.start);
    EXPECT_EQ(cells.back(), c.end);
    if (!c.cells.empty()) {
        EXPECT_EQ(cells, c.cells);
    }
    // Stopping one short of rend() leaves out the marker at the bottom, which belongs to the farm.
    for (auto it = stack.rbegin(); it != stack.rend() - 1; ++it) EXPECT_EQ(it->sceneName, SceneName::Scene2_Town);
}

// Cases list their cells only where the test pins the route. In the 34 case the three columns and
// one row make one diagonal and two straight steps, 14 + 20, and the diagonal can come first,
// second or last, so only cost and ends are checked. The corner case shows that a diagonal step
// may pass between two obstacles that touch at a corner, for 14. In the unreachable case all three
// neighbours of the start are obstacles.
INSTANTIATE_TEST_SUITE_P(
    Grids, AStarPathTableTest,
    ::testing::Values(
        PathCase{"StartIsTarget", {"...", "...", "..."}, {1, 1}, {1, 1}, false, true, 0, {{1, 1}}},
        PathCase{"ThreeStraightStepsCost30",
                 {"....", "####"},
                 {0, 0},
                 {3, 0},
                 false,
                 true,
                 30,
                 {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        PathCase{"OneDiagonalTwoStraightCost34", {"....", "...."}, {0, 0}, {3, 1}, false, true, 34, {}},
        PathCase{"ObstacleTargetFails", {"..#"}, {0, 0}, {2, 0}, false, false, 0, {}},
        PathCase{"ObstacleTargetIgnoringObstacles", {"..#"}, {0, 0}, {2, 0}, true, true, 20, {}},
        PathCase{"CornerSqueezeBetweenTwoObstacles", {".#", "#."}, {0, 0}, {1, 1}, false, true, 14, {{0, 0}, {1, 1}}},
        PathCase{"UnreachableTarget", {".#.", "##.", "..."}, {0, 0}, {2, 2}, false, false, 0, {}},
        PathCase{"EndOutsideTheGrid", {"..."}, {0, 0}, {5, 0}, false, false, 0, {}},
        PathCase{"StartOutsideTheGrid", {"..."}, {-1, 0}, {2, 0}, false, false, 0, {}},
        PathCase{"CellsWithoutRecordArePassable", {".  ."}, {0, 0}, {3, 0}, false, true, 30, {}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(AStarTest, PathCellsArePreferredWhenCheaper) {
    // Straight along row 1 costs 4 x 10 plus penalties; the detour over row 0's path is longer
    // but its cells carry no penalty.
    AddScene("Scene2_Town", {"pppppp", "p....p"});
    // Along row 1 the walk takes five steps and enters four plain cells: 50 + 4 x 20 = 130. Over
    // row 0 it takes two diagonals and three straight steps, 14 + 30 + 14 = 58, without penalty.
    AStar* aStar = MakeAStar(/*path*/ 0, /*default*/ 20);
    NPCMovementStepStack stack;
    ASSERT_TRUE(aStar->BuildPath(SceneName::Scene2_Town, {0, 1}, {5, 1}, stack));
    for (const NPCMovementStep& step : stack)
        if (step.gridCoordinate != Vector2Int{0, 1} && step.gridCoordinate != Vector2Int{5, 1}) {
            EXPECT_EQ(step.gridCoordinate.y, 0) << "the walk stays on the path";
        }

    // With penalties off, the straight walk costs 50 against 58 for the detour.
    aStar->SetObserveMovementPenalties(false);
    // A build puts its path on top of what the stack holds, so the earlier path has to go first.
    stack.clear();
    ASSERT_TRUE(aStar->BuildPath(SceneName::Scene2_Town, {0, 1}, {5, 1}, stack));
    EXPECT_EQ(stack.size(), 6u) << "without penalties the straight line is shortest";
}

TEST_F(AStarTest, CellsWithoutRecordCostNoPenalty) {
    AddScene("Scene2_Town", {".   ."});
    AStar* aStar = MakeAStar(0, 50);
    NPCMovementStepStack stack;
    ASSERT_TRUE(aStar->BuildPath(SceneName::Scene2_Town, {0, 0}, {4, 0}, stack));
    // Four steps make 40 and the target adds 50. The start cell has a record as well, but its
    // penalty is not counted, since the cost grows only with cells that are entered.
    EXPECT_EQ(aStar->TargetNode()->gCost, 40 + 50) << "only the target cell has a record and a penalty";
}

TEST_F(AStarTest, AbsoluteCoordinatesFollowTheGridOrigin) {
    // With this origin the 3 by 2 map covers x from -10 to -8 and y from 5 to 6, so the request
    // below runs from one corner to the opposite one.
    AddScene("Scene2_Town", {"...", "..."}, -10, 5);
    AStar* aStar = MakeAStar();
    NPCMovementStepStack stack;
    ASSERT_TRUE(aStar->BuildPath(SceneName::Scene2_Town, {-10, 5}, {-8, 6}, stack));
    EXPECT_EQ(stack.back().gridCoordinate, (Vector2Int{-10, 5}));
    EXPECT_EQ(stack.front().gridCoordinate, (Vector2Int{-8, 6}));
}

TEST_F(AStarTest, ACellChangedBetweenRequestsIsSeenByTheNext) {
    AddScene("Scene2_Town", {"...", "..."});
    AStar* aStar = MakeAStar();
    NPCMovementStepStack stack;
    ASSERT_TRUE(aStar->BuildPath(SceneName::Scene2_Town, {0, 0}, {2, 0}, stack));
    // Edits the live record in place, as placed objects do. The search has to read the cells anew
    // for each request, or the second one would still succeed.
    RecordCell("Scene2_Town", 2, 0)->isNPCObstacle = true;
    stack.clear();
    EXPECT_FALSE(aStar->BuildPath(SceneName::Scene2_Town, {0, 0}, {2, 0}, stack));
    EXPECT_TRUE(stack.empty());
}

TEST_F(AStarTest, ScenesWithoutRecordOrAssetFail) {
    AddScene("Scene2_Town", {"..."});
    AStar* aStar = MakeAStar();
    NPCMovementStepStack stack;
    // Fails because the scene has no record at all.
    EXPECT_FALSE(aStar->BuildPath(SceneName::Scene5_NorthForest, {0, 0}, {1, 0}, stack));
    // Here the scene that gives the size is valid, but no record exists under the interior's name.
    EXPECT_FALSE(
        aStar->BuildPathForProciduralBuilding("no such interior", SceneName::Scene2_Town, {0, 0}, {1, 0}, stack));
    EXPECT_TRUE(stack.empty());
}

TEST_F(AStarTest, AProceduralBuildingUsesItsRecordWithTheSceneSize) {
    AddScene("Scene2_Town", {"...", "..."});
    AStar* aStar = MakeAStar();
    // The interior's record shares the town's cells but walls off one of them.
    SceneSave& interior = grid->GetGameObjectSave()->sceneData["Farm | Building_Tent | 1 2 0"];
    auto map = std::make_shared<GridPropertyDetailsMap>();
    auto wall = std::make_shared<GridPropertyDetails>();
    // One details object serves both cells. Together they fill column 1 of the 3 by 2 grid, so
    // nothing can cross from column 0 to column 2; the other cells have no record and are
    // passable.
    wall->isNPCObstacle = true;
    (*map)[Vector2IntSerializable(1, 0)] = wall;
    (*map)[Vector2IntSerializable(1, 1)] = wall;
    interior.gridPropertyDetailsDictionary = map;
    NPCMovementStepStack stack;
    EXPECT_FALSE(aStar->BuildPathForProciduralBuilding("Farm | Building_Tent | 1 2 0", SceneName::Scene2_Town, {0, 0},
                                                       {2, 0}, stack));
    // The town's own record has no wall, which shows that the interior's cells were used only for
    // the interior's request.
    EXPECT_TRUE(aStar->BuildPath(SceneName::Scene2_Town, {0, 0}, {2, 0}, stack));
}

TEST(GridNodesTest, OutOfRangeNodesAreNoneAndThePastTheFarSideOnesAreLogged) {
    engine::LogCapture log;
    // Width 3 and height 2 make {2, 1} the last valid node.
    GridNodes nodes(3, 2);
    EXPECT_NE(nodes.GetGridNode(2, 1), nullptr);
    EXPECT_EQ(nodes.GetGridNode(2, 1)->gridPosition, (Vector2Int{2, 1}));
    EXPECT_EQ(nodes.GetGridNode(-1, 0), nullptr);
    // Checked before the lookups past the far side, to show that the negative one returned null
    // without logging.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(nodes.GetGridNode(3, 0), nullptr);
    EXPECT_EQ(nodes.GetGridNode(0, 2), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Requested grid node is out of range"));
}

TEST(NodeTest, OrdersByFCostThenHCost) {
    Node a({0, 0}), b({1, 0});
    // Both sums are 30, so hCost decides: 20 against 10 puts a after b, and CompareTo is positive.
    a.gCost = 10, a.hCost = 20;
    b.gCost = 20, b.hCost = 10;
    EXPECT_GT(a.CompareTo(b), 0) << "equal FCost: the smaller hCost first";
    // Now b sums to 40 against 30, so a comes first although its hCost is larger.
    b.gCost = 30;
    EXPECT_LT(a.CompareTo(b), 0);
    b.gCost = 10, b.hCost = 20;
    EXPECT_EQ(a.CompareTo(b), 0);
}

}  // namespace
