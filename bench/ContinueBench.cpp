// Continuing a saved game whose farm holds many placed objects: from the title screen's
// Continue until the farm is entered with its objects rebuilt. The save is made by a new game
// on the bundled content, its farm record then grown to "objects" placed objects by copying
// the records it holds; with "containers" 0 the copies leave out the kinds with a storage
// inventory, whose every rebuild looks through all objects for the storage menu's grid.
// peak_MB is the most heap held at once above what was held when Continue was pressed.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "core/save/SaveFileFormat.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/TitleScreenMenu.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/storage/PersistentData.h"
#include "world/buildables/BuildableItemManager.h"

namespace {

std::atomic<size_t> heldBytes{0};
std::atomic<size_t> peakBytes{0};

void Held(size_t bytes) {
    const size_t now = heldBytes.fetch_add(bytes) + bytes;
    size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

void* operator new(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Held(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    heldBytes.fetch_sub(malloc_usable_size(p));
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// GCC pairs the inlined free with the standard operator new; this file replaces that one too.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
    std::free(p);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
}
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFrames = 3000;

bool Settled(const char* scene) {
    auto* scenes = SceneControllerManager::Instance();
    auto* saves = SaveLoadManager::Instance();
    if (!scenes || !saves || scenes->IsInTransition() || saves->IsLoading()) return false;
    return SceneManager::GetActiveScene().name() == scene;
}

// Ticks until the condition holds; false when it never does.
template <class F>
bool TickUntil(F&& done) {
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        Engine::Get().Tick(kFrame);
        if (done()) return true;
    }
    return false;
}

TitleScreenMenu* ReadyTitle() {
    TitleScreenMenu* title = FindObjectOfType<TitleScreenMenu>();
    return title && title->Ready() ? title : nullptr;
}

// From the title screen into the game, pressing the given button, until the scene is entered.
bool StartFromTitle(bool continueGame, const char* scene) {
    Engine::Reset();
    if (!SceneManager::LoadSceneAsync("TitleScreenScene")) return false;
    if (!TickUntil([] { return ReadyTitle() != nullptr; })) return false;
    TitleScreenMenu* title = ReadyTitle();
    auto& button = continueGame ? title->continueButton : title->newGameButton;
    if (!button || !button->Click()) return false;
    int frames = 0;
    return TickUntil([&] { return ++frames > 3 && Settled(scene); });
}

// A new game saved on the farm, its farm record then holding `objects` placed objects.
bool HasStorage(BuildableItemType type) {
    return type == BuildableItemType::WoodenChest || type == BuildableItemType::SturdyChest ||
           type == BuildableItemType::AnimalTrough;
}

std::string MakeSave(int objects, bool containers, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    PersistentData::SetFolder(folder);
    if (!StartFromTitle(false, "PrologueFlat")) return "the new game never started";
    SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {12.5f, 9.5f, 0});
    int frames = 0;
    if (!TickUntil([&] { return ++frames > 3 && Settled("Scene1_Farm"); })) return "the farm was never entered";
    auto* manager = BuildableItemManager::Instance();
    if (!manager) return "no buildable manager";
    const std::string managerId = manager->ISaveableUniqueID();
    SaveLoadManager::Instance()->SaveDataToFile(true, false);
    Engine::Reset();

    const auto bytes = PersistentData::ReadAll(SaveLoadManager::FullPath());
    if (!bytes) return "no save written";
    auto save = SaveFileFormat::Read(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    if (!save) return save.Error();
    auto* record = save.Get()->gameObjectData.Find(managerId);
    SceneSave* farm = record && *record ? (*record)->sceneData.Find("Scene1_Farm") : nullptr;
    std::string* text = farm && farm->stringDictionary
                            ? farm->stringDictionary->Find(std::string(BuildableItemManager::SAVE_DATA_KEY))
                            : nullptr;
    if (!text) return "the save has no farm buildings record";
    BuildableItemManager::SaveDataContainer container;
    if (!inv::UnwrapFromJson(*text, container) || container.buildingInfos.empty())
        return "the farm buildings record is empty or unreadable";
    std::vector<BuildableItemInfo> authored;
    for (const BuildableItemInfo& info : container.buildingInfos)
        if (containers || !HasStorage(info.type)) authored.push_back(info);
    if (authored.empty()) return "the farm record holds no kind to copy";
    for (int i = 0; static_cast<int>(container.buildingInfos.size()) < objects; ++i) {
        BuildableItemInfo copy = authored[static_cast<size_t>(i) % authored.size()];
        copy.buildedAtCompilationTime = false;
        copy.positionInt = {copy.positionInt.x + 3 * (i % 60 + 1), copy.positionInt.y + 3 * (i / 60 + 1), 0};
        if (copy.data.empty()) copy.data.emplace_back();
        char id[40];
        std::snprintf(id, sizeof id, "0b5e%04x-aaaa-4bbb-8ccc-%012x", i & 0xFFFF, i);
        copy.data[0] = id;
        container.buildingInfos.push_back(std::move(copy));
    }
    *text = inv::WrapToJson(container);
    auto written = SaveFileFormat::Write(*save.Get());
    if (!written) return written.Error();
    if (!PersistentData::WriteAtomically(SaveLoadManager::FullPath(), std::span<const uint8_t>(written.Get())))
        return "the grown save could not be written";
    return {};
}

void BM_ContinueWithPlacedObjects(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const bool containers = state.range(1) != 0;
    const fs::path folder = fs::temp_directory_path() / ("hollowmere-continue-bench-" + std::to_string(::getpid()));
    Content::SetRoot(HOLLOWMERE_CONTENT_DIR);
    Log::SetEcho(false);
    if (const std::string error = MakeSave(objects, containers, folder); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    size_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Reset();
        peakBytes = heldBytes.load();
        const size_t before = heldBytes.load();
        state.ResumeTiming();
        if (!StartFromTitle(true, "Scene1_Farm")) {
            state.SkipWithError("Continue never reached the farm");
            break;
        }
        state.PauseTiming();
        peak = std::max(peak, peakBytes.load() - before);
        const auto* manager = BuildableItemManager::Instance();
        state.counters["placed"] = manager ? static_cast<double>(manager->allBuildingsOnScene().size()) : 0;
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    Engine::Reset();
    PersistentData::SetFolder({});
    fs::remove_all(folder);
}
BENCHMARK(BM_ContinueWithPlacedObjects)
    ->ArgNames({"objects", "containers"})
    ->Args({1500, 1})
    ->Args({1500, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
