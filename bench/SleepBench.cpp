// One frame of the night's fast-forward in a new game on the bundled content: the farm entered
// and the town loaded beside it, the player asleep in the farm house's bed. Each frame advances
// the clock by 600 game seconds, raising every time event on the way to the villagers, crops,
// lights and savers of the loaded scenes. Frames outside the night (the fades, the start of the
// next night) are not timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/TitleScreenMenu.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PersistentData.h"
#include "player/Player.h"
#include "player/sleeping/SleepingBehavior.h"
#include "world/time/TimeManager.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFrames = 3000;

template <class F>
bool TickUntil(F&& done) {
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        Engine::Get().Tick(kFrame);
        if (done()) return true;
    }
    return false;
}

bool Settled(const char* scene) {
    auto* scenes = SceneControllerManager::Instance();
    auto* saves = SaveLoadManager::Instance();
    if (!scenes || !saves || scenes->IsInTransition() || saves->IsLoading()) return false;
    return SceneManager::GetActiveScene().name() == scene;
}

TitleScreenMenu* ReadyTitle() {
    TitleScreenMenu* title = FindObjectOfType<TitleScreenMenu>();
    return title && title->Ready() ? title : nullptr;
}

// A new game on the farm with the town loaded too; empty when it got there.
std::string StartOnTheFarmWithTheTown() {
    Engine::Reset();
    if (!SceneManager::LoadSceneAsync("TitleScreenScene")) return "no title screen";
    if (!TickUntil([] { return ReadyTitle() != nullptr; })) return "the title screen never got ready";
    if (!ReadyTitle()->newGameButton || !ReadyTitle()->newGameButton->Click()) return "no new game button";
    int frames = 0;
    if (!TickUntil([&] { return ++frames > 3 && Settled("PrologueFlat"); })) return "the new game never started";
    SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {12.5f, 9.5f, 0});
    frames = 0;
    if (!TickUntil([&] { return ++frames > 3 && Settled("Scene1_Farm"); })) return "the farm was never entered";
    const auto town = SceneManager::LoadSceneAsync("Scene2_Town");
    if (!town || !TickUntil([&] { return town->isDone(); })) return "the town did not load";
    return {};
}

void BM_NightFrameOnTheFarmWithTheTown(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("hollowmere-sleep-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    PersistentData::SetFolder(folder);
    Log::SetEcho(false);
    if (const std::string error = StartOnTheFarmWithTheTown(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    Player* player = Player::Instance();
    BrindleMark::SleepingBehavior* sleeping = player ? player->sleepingBehavior.get() : nullptr;
    if (!sleeping) {
        state.SkipWithError("the player cannot sleep");
        return;
    }
    // The choice screen would wait for a press; the night itself is what is measured.
    sleeping->showRewardScreen = false;
    sleeping->forceToSleepAtTheEndOfTheDay = false;
    long nights = 0;
    for (auto _ : state) {
        if (!sleeping->IsPlayerAtSleepScreen()) {
            state.PauseTiming();
            if (!TickUntil([&] { return !sleeping->IsInSleeping(); })) {
                state.SkipWithError("the last night never ended");
                break;
            }
            sleeping->StartSleeping(player->transform().position(), 15, 15);
            ++nights;
            if (!TickUntil([&] { return sleeping->IsPlayerAtSleepScreen(); })) {
                state.SkipWithError("the night never began");
                break;
            }
            state.ResumeTiming();
        }
        Engine::Get().Tick(kFrame);
    }
    state.counters["nights"] = static_cast<double>(nights);
    state.counters["game s/frame"] = 600;
    Engine::Reset();
    PersistentData::SetFolder({});
    fs::remove_all(folder);
}
BENCHMARK(BM_NightFrameOnTheFarmWithTheTown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
