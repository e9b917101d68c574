// The whole game played from app/scripts/journey.txt, from the title screen to the quit panel,
// with the clock and the run seed pinned as CI pins them, and the run's log and --watch's lines
// printed as the game prints them: the time of every frame of the run.
// Counters: frames, seconds (the run's total frame time), slowest_ms and slowest_frame; the
// slowest frame's scene and the first lines it logged go to standard error once.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "app/PlayerView.h"
#include "app/RunLog.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogWatchers.h"
#include "platform/engine/RunSeed.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemClock.h"
#include "platform/input/InputScript.h"
#include "platform/storage/PersistentData.h"
#include "player/input/InputCategories.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
constexpr int kMaxFrames = 60 * 60 * 10;
constexpr uint64_t kSeed = 55;
constexpr size_t kLinesShown = 3;

struct Run {
    int frames = 0;
    double seconds = 0;
    double slowest = 0;
    int slowestFrame = 0;
    std::string slowestScene;
    std::vector<std::string> slowestLines;
    bool stuck = false;
};

Run PlayTheJourney(const fs::path& folder) {
    Run run;
    Engine::Reset();
    ApplicationInfo::ClearQuitRequest();
    // Pinned afresh, so that every run draws the same numbers from the start.
    RunSeed::SetOverride(kSeed);
    fs::remove_all(folder);
    fs::create_directories(folder);
    PersistentData::SetFolder(folder);
    InputCategories::LoadInputConfiguration();
    auto script = InputScript::InstallFromFile(HOLLOWMERE_SOURCE_DIR "/app/scripts/journey.txt");
    if (!script || !SceneManager::LoadSceneAsync("TitleScreenScene")) {
        run.stuck = true;
        return run;
    }
    // The script checks the lines these print, as in the game's own loop.
    app::RunLog runLog;
    app::PlayerView view;
    std::mutex linesMutex;
    std::vector<std::string> frameLines;
    const int watcher = LogWatchers::Add([&](const LogLine& line) {
        const std::lock_guard lock(linesMutex);
        if (frameLines.size() < kLinesShown) frameLines.push_back(line.text);
    });
    while (run.frames < kMaxFrames && !script->finished() && !ApplicationInfo::quitRequested()) {
        {
            const std::lock_guard lock(linesMutex);
            frameLines.clear();
        }
        const auto start = Clock::now();
        Engine::Get().Tick(kFrame);
        runLog.AfterFrame();
        view.AfterFrame();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        ++run.frames;
        run.seconds += took;
        if (took > run.slowest) {
            run.slowest = took;
            run.slowestFrame = run.frames;
            run.slowestScene = SceneManager::GetActiveScene().name();
            const std::lock_guard lock(linesMutex);
            run.slowestLines = frameLines;
        }
    }
    LogWatchers::Remove(watcher);
    run.stuck = script->stuck() || !ApplicationInfo::quitRequested();
    script->Uninstall();
    Engine::Reset();
    ApplicationInfo::ClearQuitRequest();
    return run;
}

void BM_Journey(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("hollowmere-journey-bench-" + std::to_string(::getpid()));
    Application::SetPlaying(true);
    Content::SetRoot(HOLLOWMERE_CONTENT_DIR);
    SystemClock::SetOverride(*SystemClock::Parse("2026-05-01T09:00"));
    Log::SetEcho(std::getenv("JOURNEY_BENCH_ECHO") != nullptr);
    Run slowest;
    for (auto _ : state) {
        const Run run = PlayTheJourney(folder);
        if (run.stuck) {
            state.SkipWithError("the journey did not reach its quit");
            break;
        }
        if (run.slowest >= slowest.slowest) slowest = run;
        state.counters["frames"] = run.frames;
        state.counters["seconds"] = run.seconds;
    }
    state.counters["slowest_ms"] = slowest.slowest * 1e3;
    state.counters["slowest_frame"] = slowest.slowestFrame;
    std::fprintf(stderr, "Slowest frame: %d (%.2f ms) in %s; it logged:\n", slowest.slowestFrame, slowest.slowest * 1e3,
                 slowest.slowestScene.c_str());
    for (const std::string& line : slowest.slowestLines) std::fprintf(stderr, "  %s\n", line.c_str());
    Log::SetEcho(true);
    RunSeed::ClearOverride();
    SystemClock::ClearOverride();
    PersistentData::SetFolder({});
    fs::remove_all(folder);
}
BENCHMARK(BM_Journey)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
