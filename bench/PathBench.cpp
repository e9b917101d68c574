/*
 * Compares the game's A* with a plain heap search on the same square maps. Layout is the common
 * source: ReferenceSearch reads its arrays directly, while GameWorld turns it into a map asset,
 * loads that into a grid manager and searches there. LayoutFor derives the map from the
 * benchmark's arguments, so runs with equal arguments use equal maps. The reference also serves as
 * a check, since BM_GameSearch reports an error when the two route costs differ.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "core/scenes/SceneName.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "villagers/pathfinding/AStar.h"
#include "world/grid/GridPropertiesManager.h"

using BrindleMark::AStar2D::AStar;
using BrindleMark::NPC::NPCMovementStepStack;

namespace {

// Used by Layout::Penalty and handed to the game's AStar in GameWorld. Both searches must charge
// the same penalties, or their costs could not be compared.
constexpr int32_t kPathPenalty = 0;
constexpr int32_t kDefaultPenalty = 10;

// A square town: random villager obstacles, every fourth row a path, start and goal in opposite
// corners. An unreachable goal is walled in by a ring of obstacles.
struct Layout {
    int side = 0;
    std::vector<uint8_t> obstacle, path;
    int start = 0, goal = 0;

    Layout(int side_, int obstaclePercent, bool reachable, uint32_t seed) : side(side_) {
        const size_t cells = static_cast<size_t>(side) * static_cast<size_t>(side);
        obstacle.assign(cells, 0);
        path.assign(cells, 0);
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> percent(0, 99);
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y) {
                // The draw is from 0 to 99, so 0 percent gives no obstacles and 100 would fill
                // every cell.
                obstacle[Index(x, y)] = percent(random) < obstaclePercent;
                path[Index(x, y)] = y % 4 == 0;
            }
        // The test (x < 2) == (y < 2) below picks, out of the four corners, the 2 by 2 blocks
        // around these two cells.
        start = Index(0, 0);
        goal = Index(side - 1, side - 1);
        // The corners stay open, so that random obstacles do not wall in the start or the goal.
        for (int x : {0, 1, side - 2, side - 1})
            for (int y : {0, 1, side - 2, side - 1})
                if ((x < 2) == (y < 2)) obstacle[Index(x, y)] = 0;
        // For a side of 100 this blocks the five cells with x or y equal to 97 in the last three
        // rows and columns. The ring includes (97, 97), without which a diagonal step could enter
        // the goal's block.
        if (!reachable)
            for (int x = side - 3; x < side; ++x)
                for (int y = side - 3; y < side; ++y)
                    if (x == side - 3 || y == side - 3) obstacle[Index(x, y)] = 1;
    }
    // Cells are numbered so that cell / side gives x back and cell % side gives y; the searches
    // below rely on that.
    int Index(int x, int y) const { return x * side + y; }
    int32_t Penalty(int cell) const { return path[cell] ? kPathPenalty : kDefaultPenalty; }

    std::string Asset() const {
        const std::string last = std::to_string(side - 1);
        // The first entry covers the whole grid, so the list is never empty and each later entry
        // can start with a comma.
        std::string json = R"({"sceneName": "Scene2_Town", "gridWidth": )" + std::to_string(side) +
                           R"(, "gridHeight": )" + std::to_string(side) +
                           R"(, "gridPropertyList": [{"from": [0, 0], "to": [)" + last + ", " + last +
                           R"(], "gridBoolProperty": "CanDropItem", "gridBoolValue": true})";
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y) {
                // A cell that is both obstacle and path is written as an obstacle only. Costs are
                // unaffected, because the reference does not enter obstacles either.
                const char* property = obstacle[Index(x, y)] ? "IsNPCobstacle" : path[Index(x, y)] ? "IsPath" : nullptr;
                if (property)
                    json += R"(,{"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
                            R"(, "gridBoolProperty": ")" + property + R"(", "gridBoolValue": true})";
            }
        return json + "]}";
    }
};

// A plain binary-heap A* on the same cells, neighbours, costs and penalties: the yardstick.
// Returns the goal's route cost, or -1.
int32_t ReferenceSearch(const Layout& layout) {
    const int side = layout.side;
    // Kept between calls so that repeated searches reuse the memory; the assigns below still wipe
    // the old contents.
    static thread_local std::vector<int32_t> g;
    static thread_local std::vector<uint8_t> closed;
    g.assign(layout.obstacle.size(), INT32_MAX);
    closed.assign(layout.obstacle.size(), 0);
    auto distance = [side](int a, int b) {
        const int dx = std::abs(a / side - b / side), dy = std::abs(a % side - b % side);
        // A diagonal step costs 14 and a straight one 10: 3 cells one way and 5 the other give 14
        // * 3 + 10 * 2 = 62. Penalties only add to this, so the estimate never exceeds the true
        // cost, and a cell's cost is final when it is first taken from the heap.
        return 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
    };
    using Entry = std::pair<int32_t, int>;  // f, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    g[layout.start] = 0;
    open.push({distance(layout.start, layout.goal), layout.start});
    while (!open.empty()) {
        const int cell = open.top().second;
        open.pop();
        // A cell whose cost improves is pushed again instead of being updated in the heap, so
        // older entries for it can still turn up and are dropped here.
        if (closed[cell]) continue;
        closed[cell] = 1;
        if (cell == layout.goal) return g[cell];
        const int x = cell / side, y = cell % side;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (!dx && !dy) continue;
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= side || ny >= side) continue;
                const int next = layout.Index(nx, ny);
                if (layout.obstacle[next] || closed[next]) continue;
                // The penalty is charged for the cell being entered: a straight step costs 10 onto
                // a path and 20 elsewhere, a diagonal one 14 or 24.
                const int32_t cost = g[cell] + distance(cell, next) + layout.Penalty(next);
                if (cost < g[next]) {
                    g[next] = cost;
                    open.push({cost + distance(next, layout.goal), next});
                }
            }
    }
    return -1;
}

// The game's path finder on a grid manager seeded from the layout's asset.
struct GameWorld {
    AStar* aStar = nullptr;
    engine::Vector2Int start, goal;

    explicit GameWorld(const Layout& layout) {
        // Clears what an earlier layout left behind, since every layout registers its asset under
        // the same resource name. The empty sink keeps log output out of the timings.
        engine::Engine::Reset();
        engine::Content::ClearRegistered();
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Content::RegisterResource("Data/Maps/Scene2_Town.json", layout.Asset());
        auto* grid = engine::GameObject::Create("GridPropertiesManager")->AddComponent<GridPropertiesManager>();
        grid->SetISaveableUniqueID("grid-manager");
        // Comes after the asset has been registered above, so that the layout's map is there to be
        // read.
        grid->InitialiseGridProperties();
        aStar = engine::GameObject::Create("NPCManager")->AddComponent<AStar>();
        aStar->SetPathMovementPenalty(kPathPenalty);
        aStar->SetDefaultMovementPenalty(kDefaultPenalty);
        start = {layout.start / layout.side, layout.start % layout.side};
        goal = {layout.goal / layout.side, layout.goal % layout.side};
    }
    // Gives the goal's cost, or -1 when no path is found, the same convention as ReferenceSearch,
    // so the two results can be compared directly.
    int32_t Search() {
        if (!aStar->FindShortestPath(false)) return -1;
        return aStar->TargetNode()->gCost;
    }
};

// Two sizes, four obstacle percentages and both reachabilities make 16 runs for each benchmark,
// read back in this order through state.range.
void Args(benchmark::internal::Benchmark* b) {
    for (int side : {100, 256})
        for (int obstacles : {0, 10, 20, 30})
            for (int reachable : {1, 0}) b->Args({side, obstacles, reachable});
    b->Unit(benchmark::kMicrosecond);
}

// The first seeded layout whose goal is reachable when it should be.
Layout LayoutFor(const benchmark::State& state) {
    const int side = static_cast<int>(state.range(0)), obstacles = static_cast<int>(state.range(1));
    const bool reachable = state.range(2) != 0;
    // An unreachable layout is accepted at seed 1. For a reachable one the seeds are tried in turn
    // with no upper limit, so the obstacle percentage must stay low enough for some seed to leave
    // a route.
    for (uint32_t seed = 1;; ++seed) {
        Layout layout(side, obstacles, reachable, seed);
        if (!reachable || ReferenceSearch(layout) >= 0) return layout;
    }
}

// The search alone, on a grid already filled.
void BM_GameSearch(benchmark::State& state) {
    const Layout layout = LayoutFor(state);
    GameWorld world(layout);
    // Fills the nodes once, before timing starts; the loop then searches the same grid again and
    // again.
    world.aStar->PopulateGridNodesFromGridPropertiesDictionary(SceneName::Scene2_Town, world.start, world.goal);
    const int32_t expected = ReferenceSearch(layout);
    int32_t cost = 0;
    for (auto _ : state) benchmark::DoNotOptimize(cost = world.Search());
    // Compares the result of the last iteration. For a walled-in goal both sides should be -1.
    if (cost != expected) state.SkipWithError("the game's path costs differ from the reference's");
    state.counters["cost"] = cost;
}
BENCHMARK(BM_GameSearch)->Apply(Args);

void BM_ReferenceSearch(benchmark::State& state) {
    const Layout layout = LayoutFor(state);
    int32_t cost = 0;
    for (auto _ : state) benchmark::DoNotOptimize(cost = ReferenceSearch(layout));
    state.counters["cost"] = cost;
}
BENCHMARK(BM_ReferenceSearch)->Apply(Args);

// A whole request: fill from the scene's cell map, search, push the stack.
void BM_GameWholeRequest(benchmark::State& state) {
    const Layout layout = LayoutFor(state);
    GameWorld world(layout);
    NPCMovementStepStack stack;
    for (auto _ : state) {
        // Emptied on each pass, so that the steps counter shows the length of one path and not the
        // sum of them all.
        stack.clear();
        benchmark::DoNotOptimize(world.aStar->BuildPath(SceneName::Scene2_Town, world.start, world.goal, stack));
    }
    state.counters["steps"] = static_cast<double>(stack.size());
}
BENCHMARK(BM_GameWholeRequest)->Apply(Args);

}  // namespace

BENCHMARK_MAIN();
