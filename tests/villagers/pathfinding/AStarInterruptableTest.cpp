/*
 * Checks the path search that is spread over many frames: its result against the one-call search,
 * cancelling by key, the reuse of cached grids, failures and exact frame counts. Each test adds
 * its maps, calls Start, asks for a path and gets a task back at once, then ticks until the task
 * reports an end. A task ends with either isFinished or isFailed set, while a cancelled one sets
 * neither. The step stack handed in receives the path on success and keeps its content on failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/villagers/pathfinding/PathGridFixture.h"
#include "villagers/pathfinding/AStar.h"
#include "villagers/pathfinding/AStarInterruptable.h"
#include "villagers/pathfinding/AStarOptimisationCache.h"

namespace {

using BrindleMark::AStar2D::AStar;
using BrindleMark::AStar2D::AStarInterruptable;
using BrindleMark::AStar2D::AStarOptimisationCache;
using BrindleMark::AStar2D::TaskAndStatus;
using BrindleMark::NPC::NPCMovementStepStack;
using engine::Vector2Int;
using Stack = std::shared_ptr<NPCMovementStepStack>;

// Makes height strings of width equal cells, so Rows(4, 4) has valid coordinates 0 to 3 on both
// axes.
std::vector<std::string> Rows(int width, int height, char cell = '.') {
    return std::vector<std::string>(static_cast<size_t>(height), std::string(static_cast<size_t>(width), cell));
}

class AStarInterruptableTest : public pathtest::PathGridTest {
protected:
    // The villager manager's object as content has it; the cache fills in its start step.
    void Start() {
        // AddScene calls must come before Start, because the grid manager seeds its records from
        // the assets registered at this point.
        StartGrid();
        engine::GameObject* object = engine::GameObject::Create("NPCManager");
        aStar = object->AddComponent<AStar>();
        cache = object->AddComponent<AStarOptimisationCache>();
        finder = object->AddComponent<AStarInterruptable>();
        finder->aStar = aStar;
        finder->aStarOptimisationCache = cache;
        // Runs the start steps. Without this frame the cache would hold no grids when the first
        // request arrives.
        Tick();
    }

    // Frames until the task ends, at most a bound.
    int FramesUntilDone(const std::shared_ptr<TaskAndStatus>& task, int maxFrames = 400) {
        int frames = 0;
        // Either flag ends the wait. A cancelled task sets neither and would use up all the
        // frames, so tests wait on another task instead.
        while (!task->isFinished && !task->isFailed && frames < maxFrames) {
            Tick();
            ++frames;
        }
        return frames;
    }

    AStar* aStar = nullptr;
    AStarOptimisationCache* cache = nullptr;
    AStarInterruptable* finder = nullptr;
};

TEST_F(AStarInterruptableTest, DeliversTheSameStackAsTheOneCallSearch) {
    AddScene("Scene2_Town", {"......", ".####.", "......"});
    Start();
    auto stack = std::make_shared<NPCMovementStepStack>();
    // Row 1 is walled between the two ends, so the walk has to go round through row 0 or row 2.
    auto task = finder->BuildPath("Lada", SceneName::Scene2_Town, {0, 1}, {5, 1}, stack, false);
    FramesUntilDone(task);
    ASSERT_TRUE(task->isFinished);
    EXPECT_FALSE(task->isFailed);
    EXPECT_EQ(task->gridNodes, nullptr) << "a finished task lets go of its grid";
    EXPECT_TRUE(finder->TaskAndStatuses().empty());

    NPCMovementStepStack direct;
    ASSERT_TRUE(aStar->BuildPath(SceneName::Scene2_Town, {0, 1}, {5, 1}, direct));
    // The detours above and below the wall cost the same, so the two searches are compared by
    // length and by their ends, not cell by cell.
    ASSERT_EQ(stack->size(), direct.size());
    // The back of the stack is its top and holds the start cell, the front holds the target.
    EXPECT_EQ(stack->back().gridCoordinate, (Vector2Int{0, 1}));
    EXPECT_EQ(stack->front().gridCoordinate, (Vector2Int{5, 1}));
}

TEST_F(AStarInterruptableTest, ASecondRequestUnderOneKeyCancelsTheFirst) {
    AddScene("Scene2_Town", Rows(20, 20));
    Start();
    auto firstStack = std::make_shared<NPCMovementStepStack>();
    auto secondStack = std::make_shared<NPCMovementStepStack>();
    auto first = finder->BuildPath("Lada", SceneName::Scene2_Town, {0, 0}, {19, 19}, firstStack, false);
    // A grid of 400 cells has four fill waits (cells 0, 101, 202 and 303), so after three frames
    // the first request is still under way when the second replaces it.
    Tick(3);
    auto second = finder->BuildPath("Lada", SceneName::Scene2_Town, {0, 0}, {10, 0}, secondStack, false);
    FramesUntilDone(second);
    // These extra frames give the cancelled request time to show itself if it were still running
    // and writing to its stack.
    Tick(20);
    EXPECT_TRUE(second->isFinished);
    EXPECT_FALSE(first->isFinished);
    EXPECT_FALSE(first->isFailed);
    // Cancelling has to release the grid and the nodes too, not just stop the work.
    EXPECT_EQ(first->gridNodes, nullptr);
    EXPECT_EQ(first->openNodeList, nullptr);
    EXPECT_EQ(first->startNode, nullptr);
    EXPECT_EQ(first->targetNode, nullptr);
    EXPECT_TRUE(firstStack->empty());
    // Ten straight steps and the start cell make 11 entries.
    EXPECT_EQ(secondStack->size(), 11u);
}

TEST_F(AStarInterruptableTest, StopBuildPathCancelsOnlyThatKey) {
    AddScene("Scene2_Town", Rows(20, 20));
    Start();
    // A null stack is accepted, which suits tests that only read the task's flags.
    auto lada = finder->BuildPath("Lada", SceneName::Scene2_Town, {0, 0}, {19, 19}, nullptr, false);
    auto oya = finder->BuildPath("Oya", SceneName::Scene2_Town, {0, 0}, {19, 19}, nullptr, false);
    finder->StopBuildPath("Lada");
    // Stopping a key that has no task must leave the running ones alone, so Oya's path still has
    // to finish.
    finder->StopBuildPath("nobody");
    FramesUntilDone(oya);
    EXPECT_TRUE(oya->isFinished);
    EXPECT_FALSE(lada->isFinished || lada->isFailed);
}

TEST_F(AStarInterruptableTest, ASixthTownRequestWarnsAndStillCompletesOnANewGrid) {
    AddScene("Scene2_Town", Rows(10, 10));
    Start();
    // The counts fix the number of cached grids per scene. The forest has its two although no map
    // was added for it here.
    ASSERT_EQ(cache->SceneGridNodes().at(SceneName::Scene2_Town).size(), 5u);
    ASSERT_EQ(cache->SceneGridNodes().at(SceneName::Scene5_NorthForest).size(), 2u);
    engine::LogCapture log;
    std::vector<std::shared_ptr<TaskAndStatus>> tasks;
    // All six requests are made without a frame between them, so no grid comes back in time to be
    // lent again. Five take the cached grids and the sixth causes the single warning checked
    // below.
    for (int i = 0; i < 6; ++i)
        tasks.push_back(
            finder->BuildPath("walker" + std::to_string(i), SceneName::Scene2_Town, {0, 0}, {9, 9}, nullptr, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Don't have enough GridNodes in cache for scene: Scene2_Town"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // The tasks advance together in each frame, so waiting for the first also moves the others
    // along.
    for (auto& task : tasks) FramesUntilDone(task);
    for (auto& task : tasks) EXPECT_TRUE(task->isFinished);
}

TEST_F(AStarInterruptableTest, ALentGridSeesCellsChangedSinceItsLastLoan) {
    AddScene("Scene2_Town", {"...", "..."});
    Start();
    auto task = finder->BuildPath("Lada", SceneName::Scene2_Town, {0, 0}, {2, 0}, nullptr, false);
    FramesUntilDone(task);
    ASSERT_TRUE(task->isFinished);
    // The change is made after the first loan has ended. If the lent grid kept its earlier
    // contents, the second request would still find cell {2, 0} open and succeed.
    RecordCell("Scene2_Town", 2, 0)->isNPCObstacle = true;
    auto stack = std::make_shared<NPCMovementStepStack>();
    task = finder->BuildPath("Lada", SceneName::Scene2_Town, {0, 0}, {2, 0}, stack, false);
    FramesUntilDone(task);
    EXPECT_TRUE(task->isFailed);
    EXPECT_TRUE(stack->empty());
}

TEST_F(AStarInterruptableTest, FailuresSetIsFailedAndLeaveTheStack) {
    AddScene("Scene2_Town", Rows(4, 4));
    Start();
    struct Case {
        const char* what;
        SceneName scene;
        Vector2Int start, end;
    };
    // The 4 by 4 map ends at x = 3, so x = 4 is the first column beyond it and x = -1 the last one
    // before it.
    for (const Case& c : {Case{"no record", SceneName::Scene5_NorthForest, {0, 0}, {1, 1}},
                          Case{"end outside", SceneName::Scene2_Town, {0, 0}, {4, 0}},
                          Case{"start outside", SceneName::Scene2_Town, {-1, 0}, {1, 0}}}) {
        // The single default step is a marker: if a failed build cleared the stack or added to it,
        // the size would no longer be 1.
        auto stack = std::make_shared<NPCMovementStepStack>(NPCMovementStepStack(1));
        auto task = finder->BuildPath(c.what, c.scene, c.start, c.end, stack, false);
        FramesUntilDone(task);
        EXPECT_TRUE(task->isFailed) << c.what;
        EXPECT_FALSE(task->isFinished) << c.what;
        EXPECT_EQ(stack->size(), 1u) << c.what;
    }
}

TEST_F(AStarInterruptableTest, TheFillWaitsBeforeCellZeroAndAfterEvery101Cells) {
    // 600 cells put the last fill wait at cell 505, as the next would be cell 606.
    AddScene("Scene2_Town", Rows(30, 20));
    Start();
    auto task = finder->BuildPath("Lada", SceneName::Scene2_Town, {0, 0}, {0, 0}, nullptr, false);
    // Six fill waits (cells 0, 101, 202, 303, 404, 505), one frame before the search, which then
    // finds its start at once.
    int frames = FramesUntilDone(task);
    EXPECT_TRUE(task->isFinished);
    // Start and target are the same cell, so the search itself adds no wait and the total is 6 +
    // 1.
    EXPECT_EQ(frames, 7);
}

TEST_F(AStarInterruptableTest, ASearchExpandingTwentyNodesWaitsTwice) {
    // A corridor: each expansion opens the next cell only, so the target is the 20th node taken.
    AddScene("Scene2_Town", {std::string(20, '.')});
    Start();
    auto task = finder->BuildPath("Lada", SceneName::Scene2_Town, {0, 0}, {19, 0}, nullptr, false);
    // One fill wait (20 cells), one frame before the search, two waits in it.
    EXPECT_EQ(FramesUntilDone(task), 4);
    // FramesUntilDone also stops on a failure, so the frame count alone would not show that the
    // path was found.
    EXPECT_TRUE(task->isFinished);
}

TEST_F(AStarInterruptableTest, AMissingLiveMapGetsTheInitialMapStored) {
    AddScene("Scene2_Town", Rows(3, 3));
    engine::Content::RegisterResource(
        "Data/Maps/Scene5_NorthForest.json",
        "{\"sceneName\": \"Scene5_NorthForest\", \"gridWidth\": 3, \"gridHeight\": 1, \"noTilesToSave\": true,"
        " \"gridPropertyList\": [{\"x\": 1, \"y\": 0, \"gridBoolProperty\": \"IsNPCobstacle\", "
        "\"gridBoolValue\": true}]}");
    Start();
    SceneSave* record = grid->GetSceneSave("Scene5_NorthForest");
    ASSERT_NE(record, nullptr);
    // Drops only the live map and keeps the scene's record, unlike the "no record" case above,
    // where the request has nothing to fall back on.
    record->gridPropertyDetailsDictionary.reset();
    auto task = finder->BuildPath("Lada", SceneName::Scene5_NorthForest, {0, 0}, {2, 0}, nullptr, false);
    FramesUntilDone(task);
    // Cells 0 and 2 have no entry in the asset and would be passable, so the failure can come only
    // from the obstacle at {1, 0}, read from the initial map.
    EXPECT_TRUE(task->isFailed) << "the initial map's obstacle blocks the only row";
    EXPECT_NE(grid->GetSceneSave("Scene5_NorthForest")->gridPropertyDetailsDictionary, nullptr);
}

}  // namespace
