// Save file bytes <-> GameSave for a large save: 40 saveables with 25 scenes each. The argument
// is how many of the saveables hold a 100 x 100 grid's nine cell strings in every scene (40: the
// worst case; 1: a real game, where only the grid manager does); the others hold one short
// JSON record per scene.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveFileFormat.h"

namespace {

constexpr int SAVEABLES = 40;
constexpr int SCENES = 25;
constexpr int GRID_SIZE = 100;
constexpr int CELLS = GRID_SIZE * GRID_SIZE;

const char* const SCENE_KEYS[SCENES] = {"Scene1_Farm",
                                        "Scene2_Town",
                                        "Scene4_Dungeon",
                                        "Building_Tent",
                                        "Building_Coop",
                                        "Building_Cattleshed",
                                        "FishermansHut",
                                        "BlacksmithHouse",
                                        "VladHouse",
                                        "Scene5_NorthForest",
                                        "Building_House_PlayerTier1",
                                        "Building_House_PlayerTier2",
                                        "WitchHouse",
                                        "ForesterHouse",
                                        "SophiaHouse",
                                        "LadaHouse",
                                        "MayorHouse",
                                        "OyaHouse",
                                        "Building_Hothouse",
                                        "PrologueFlat",
                                        "PrologueOffice",
                                        "PrologueBossOffice",
                                        "PersistentScene",
                                        "Scene1_Farm | Coop | 12 5 0",
                                        "Scene1_Farm | Cattleshed | 30 8 0"};

uint32_t Mix(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ c * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 12);
}

// The grid's strings of one scene, in the order the grid writes them; everything but the cell
// list differs from scene to scene.
void AddGrid(SceneSave::StringMap& strings, uint32_t seed) {
    std::string cells, gdd, gdw, gpd;
    cells.reserve(CELLS * 6);
    for (int x = 0; x < GRID_SIZE; ++x) {
        for (int y = 0; y < GRID_SIZE; ++y) cells += std::to_string(x) + "," + std::to_string(y) + ",";
    }
    strings.Add("gC", cells);
    const char* const flagKeys[] = {"gobst", "gpth", "gdrp", "gfrn", "gdig"};
    for (uint32_t k = 0; k < 5; ++k) {
        std::string flags(CELLS, '-');
        for (uint32_t c = 0; c < CELLS; ++c) {
            if (Mix(seed, k, c) % 4 == 0) flags[c] = '+';
        }
        strings.Add(flagKeys[k], flags);
    }
    for (uint32_t c = 0; c < CELLS; ++c) {
        const uint32_t h = Mix(seed, 9, c);
        const bool dug = h % 5 == 0;
        gdd += dug ? "0," : "-1,";
        gdw += dug && h % 3 == 0 ? "0," : "-1,";
        gpd += dug && h % 2 == 0
                   ? std::to_string(1000 + h % 60) + "|" + std::to_string(h % 7) + (h % 11 ? "|-," : "|+,")
                   : "?,";
    }
    strings.Add("gdd", gdd);
    strings.Add("gdw", gdw);
    strings.Add("gpd", gpd);
}

GameSave BuildSave(int gridSaveables) {
    GameSave save;
    for (int s = 0; s < SAVEABLES; ++s) {
        auto record = std::make_shared<GameObjectSave>();
        for (int c = 0; c < SCENES; ++c) {
            SceneSave& scene = record->sceneData[SCENE_KEYS[c]];
            if (s < gridSaveables) {
                AddGrid(scene.Strings(), Mix(static_cast<uint32_t>(s), static_cast<uint32_t>(c), 1));
                scene.Bools().Add("isFirstTimeSceneLoaded", false);
            } else {
                scene.Strings().Add(
                    "SceneTimeManager",
                    R"({"m_ObjectType":"SceneTimeManager+SaveData","m_ValueHashes":[-1525362102],"m_ValuePositions":[0],"m_Values":[1,0,0,0],"m_VelumObjects":[],"m_Version":"3.1"})");
            }
        }
        const auto n = static_cast<uint32_t>(s);
        char id[40];
        std::snprintf(id, sizeof id, "%08x-%04x-4%03x-8%03x-%012x", Mix(n, 1, 2), n, n, n, Mix(n, 3, 4));
        save.gameObjectData.Add(id, record);
    }
    return save;
}

struct Fixture {
    GameSave save;
    std::vector<uint8_t> bytes;
};

const Fixture& Cached(int gridSaveables) {
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& slot = fixtures[gridSaveables];
    if (!slot) {
        slot = std::make_unique<Fixture>();
        slot->save = BuildSave(gridSaveables);
        slot->bytes = SaveFileFormat::Write(slot->save).Get();
    }
    return *slot;
}

void BM_WriteSaveFile(benchmark::State& state) {
    const Fixture& fixture = Cached(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto bytes = SaveFileFormat::Write(fixture.save);
        if (!bytes.IsOk()) state.SkipWithError(bytes.Error().c_str());
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.bytes.size()));
    state.counters["file_MB"] = static_cast<double>(fixture.bytes.size()) / 1e6;
}

void BM_ReadSaveFile(benchmark::State& state) {
    const Fixture& fixture = Cached(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto save = SaveFileFormat::Read(fixture.bytes);
        if (!save.IsOk()) state.SkipWithError(save.Error().c_str());
        benchmark::DoNotOptimize(save);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.bytes.size()));
    state.counters["file_MB"] = static_cast<double>(fixture.bytes.size()) / 1e6;
}

// The same files through the generic object graph, the way every file other than the game's own
// is read.
void BM_ReadSaveFileThroughGraph(benchmark::State& state) {
    const Fixture& fixture = Cached(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto save = SaveFileFormat::ReadThroughGraph(fixture.bytes);
        if (!save.IsOk()) state.SkipWithError(save.Error().c_str());
        benchmark::DoNotOptimize(save);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.bytes.size()));
    state.counters["file_MB"] = static_cast<double>(fixture.bytes.size()) / 1e6;
}

BENCHMARK(BM_WriteSaveFile)->ArgName("grids")->Arg(SAVEABLES)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSaveFile)->ArgName("grids")->Arg(SAVEABLES)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSaveFileThroughGraph)->ArgName("grids")->Arg(SAVEABLES)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// A game reads its save once; these loops read and free the same file over and over. Left to
// itself, glibc's allocator hands freed memory back to the system between some reads and not
// others, depending on what ran before in the process (a figure moved 1.3 -> 5.2 ms with the
// order of the benchmarks), so each read would be timed with the page faults of fetching it
// back or without. Memory is kept in the process, so every figure times the code alone.
int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
