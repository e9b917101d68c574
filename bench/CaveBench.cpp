#include <benchmark/benchmark.h>

#include <string>

#include "dungeon/levels/Generator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

using namespace engine;
using BrindleMark::Dungeon::Generator;

namespace {

// The shipped cave scene, its first flow replaced by `flow` when one is given.
Generator* LoadCave(const std::string& flow) {
    Engine::Reset();
    Content::ClearRegistered();
    Content::SetRoot(HOLLOWMERE_CONTENT_DIR);
    // Thirty rooms on the main path and five branches of two: forty rooms of the cave's templates.
    Content::RegisterResource("Data/Levels/Bench40", R"({"origin": [-8, -3], "mainPathLength": 30,
        "branchCount": 5, "branchLength": 2,
        "start": [{"template": "CaveEntrance", "size": [10, 8]}],
        "main": [{"template": "CaveSlimeHall", "size": [10, 8]}, {"template": "CaveOreGallery", "size": [10, 8]}],
        "end": [{"template": "CaveDeepHall", "size": [10, 8]}], "branch": [{"template": "CaveNook", "size": [10, 8]}]})");
    auto load = SceneManager::LoadSceneAsync("Scene4_Dungeon");
    for (int i = 0; i < 20 && load && !load->isDone(); ++i) Engine::Get().Tick(0.02);
    Generator* generator = FindObjectOfType<Generator>();
    if (generator && !flow.empty()) generator->dungeonFlows[0] = flow;
    return generator;
}

// One level made anew: layout, rooms and props, the tile merge and the resources.
void GenerateLevels(benchmark::State& state, const std::string& flow) {
    LogCapture quiet;
    Generator* generator = LoadCave(flow);
    if (!generator) {
        state.SkipWithError("no cave generator in Scene4_Dungeon");
        return;
    }
    int32_t seed = 1;
    for (auto _ : state) {
        generator->SetSeed(seed++);
        generator->GenerateNew(0);
    }
    state.counters["rooms"] = static_cast<double>(generator->runtimeDungeon->Rooms().size());
    Engine::Reset();
}

void BM_GenerateSampleCaveLevel(benchmark::State& state) {
    GenerateLevels(state, {});
}
BENCHMARK(BM_GenerateSampleCaveLevel)->Unit(benchmark::kMillisecond);

void BM_GenerateFortyRoomCaveLevel(benchmark::State& state) {
    GenerateLevels(state, "Bench40");
}
BENCHMARK(BM_GenerateFortyRoomCaveLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
