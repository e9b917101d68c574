#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/TitleScreenMenu.h"
#include "menus/states/AreUsureMenu.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"

using namespace engine;
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kFarm = "Scene1_Farm";

// The farm's placed things; the rest of the scene (ground, weather, bounds, doors, managers)
// exists once per scene whatever its size.
const char* const kPlacedGroups[] = {"Items", "Buildings", "Lights"};
const char* const kPlacedRoots[] = {"FarmChair", "SeasonalBush"};

// Copies sit on a grid of farm-sized tiles; the scene's bounds grow to cover them.
constexpr int kTilesAcross = 10;
constexpr float kTileWidth = 40, kTileHeight = 25;

float OffsetX(int copy) {
    return static_cast<float>(copy % kTilesAcross) * kTileWidth;
}

float OffsetY(int copy) {
    return static_cast<float>(copy / kTilesAcross) * kTileHeight;
}

bool IsOneOf(const std::string& name, const auto& names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

void Shift(Json& position, float dx, float dy) {
    if (!position.is_array() || position.size() < 2) return;
    position[0] = position[0].get<double>() + dx;
    position[1] = position[1].get<double>() + dy;
}

// Renames references into the copied object and gives every saveable its own identifier.
void Retarget(Json& node, const std::string& from, const std::string& to, int copy) {
    if (node.is_string()) {
        const std::string text = node.get<std::string>();
        if (text == from || text.rfind(from + "/", 0) == 0) node = to + text.substr(from.size());
        return;
    }
    if (node.is_array()) {
        for (Json& child : node) Retarget(child, from, to, copy);
        return;
    }
    if (!node.is_object()) return;
    for (auto& [key, value] : node.items()) {
        if (key == "GUID" && value.is_string()) {
            std::string guid = value.get<std::string>();
            const std::string suffix = std::to_string(10000 + copy).substr(1);
            guid.replace(guid.size() - suffix.size(), suffix.size(), suffix);
            value = guid;
        } else {
            Retarget(value, from, to, copy);
        }
    }
}

// Shifts the copy and the grid cells its buildable components name.
Json CopyOf(const Json& original, const std::string& path, int copy, float dx, float dy) {
    Json c = original;
    const std::string name = original.value("name", std::string("object"));
    const std::string newName = name + " x" + std::to_string(copy);
    c["name"] = newName;
    const std::string parent = path.substr(0, path.size() - name.size());
    Retarget(c, path, parent + newName, copy);
    if (c.contains("position")) Shift(c["position"], dx, dy);
    if (c.contains("components"))
        for (Json& component : c["components"])
            if (component.contains("position") && component.value("type", "").find("Buildable") != std::string::npos)
                Shift(component["position"], dx, dy);
    return c;
}

// The stock farm with its placed things a hundred times over.
std::string CrowdedFarm(int copies) {
    const auto stock = Content::SceneDocument(kFarm);
    Json farm = *stock;
    Json& objects = farm["objects"];
    Json extra = Json::array();
    for (Json& object : objects) {
        const std::string name = object.value("name", "");
        if (IsOneOf(name, kPlacedGroups) && object.contains("children")) {
            const Json originals = object["children"];
            for (int k = 1; k < copies; ++k)
                for (const Json& child : originals)
                    object["children"].push_back(
                        CopyOf(child, name + "/" + child.value("name", ""), k, OffsetX(k), OffsetY(k)));
        }
        if (IsOneOf(name, kPlacedRoots))
            for (int k = 1; k < copies; ++k) extra.push_back(CopyOf(object, name, k, OffsetX(k), OffsetY(k)));
        if (name == "BoundsConfiner") {
            const float width = kTileWidth * kTilesAcross;
            const float height = kTileHeight * static_cast<float>((copies + kTilesAcross - 1) / kTilesAcross);
            object["components"][0]["points"] = Json::array({{0, 0}, {width, 0}, {width, height}, {0, height}});
        }
    }
    for (Json& e : extra) objects.push_back(std::move(e));
    return farm.dump();
}

bool TickUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Engine::Get().Tick(kFrame);
    return done();
}

bool OnTheFarm() {
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    return scenes && !scenes->IsInTransition() && SceneManager::GetActiveScene().name() == kFarm &&
           !SceneManager::IsLoaded("LoadingScreenScene") && !SceneManager::IsLoaded("TitleScreenScene");
}

// A new game from the title screen, through the prologue, until the player stands on the farm.
class NewGame {
public:
    explicit NewGame(int copies) {
        folder_ = fs::temp_directory_path() / ("hollowmere-frame-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        PersistentData::SetFolder(folder_);
        PreferencesStore::Instance().Unload();
        Log::SetSink([this](const LogLine& line) {
            if (line.level == LogLevel::Error) ++errors_;
        });
        Engine::Reset();
        Content::ClearRegistered();
        Content::SetRoot(HOLLOWMERE_CONTENT_DIR);
        if (copies > 1) Content::RegisterScene(kFarm, CrowdedFarm(copies));
        ready_ = Start();
    }
    ~NewGame() {
        Engine::Reset();
        Content::ClearRegistered();
        PreferencesStore::Instance().Unload();
        PersistentData::SetFolder({});
        Log::SetSink(nullptr);
        fs::remove_all(folder_);
    }
    bool ready() const { return ready_; }
    int errors() const { return errors_; }

private:
    static bool Start() {
        SceneManager::LoadSceneAsync("TitleScreenScene");
        if (!TickUntil(
                [] { return FindObjectOfType<TitleScreenMenu>() && FindObjectOfType<TitleScreenMenu>()->Ready(); },
                600))
            return false;
        TitleScreenMenu* title = FindObjectOfType<TitleScreenMenu>();
        if (!title->newGameButton || !title->newGameButton->Click()) return false;
        if (!title->LoadingStarted()) {
            GameObject* dialog = title->ConfirmationDialog();
            auto* menu = dialog ? dialog->GetComponent<BrindleMark::Menu::AreUsureMenu>() : nullptr;
            if (!menu || !menu->greenButton->Click()) return false;
        }
        return TickUntil(OnTheFarm, 6000);
    }

    fs::path folder_;
    bool ready_ = false;
    int errors_ = 0;
};

void RunFrames(benchmark::State& state, int copies) {
    NewGame game(copies);
    if (!game.ready()) {
        state.SkipWithError("the new game did not reach the farm");
        return;
    }
    state.counters["colliders"] = static_cast<double>(FindObjectsOfType<Collider2D>().size());
    for (auto _ : state) Engine::Get().Tick(kFrame);
    // Errors logged by the set-up or the frames show a variant the game does not accept.
    state.counters["errors"] = game.errors();
}

// An idle frame on the farm as shipped: the player stands still, the clock and the weather run.
void BM_FrameOfTheStockFarm(benchmark::State& state) {
    RunFrames(state, 1);
}
BENCHMARK(BM_FrameOfTheStockFarm)->Unit(benchmark::kMicrosecond);

// The same frame with a hundred times the farm's placed things.
void BM_FrameOfAFarmWithAHundredTimesItsObjects(benchmark::State& state) {
    RunFrames(state, 100);
}
BENCHMARK(BM_FrameOfAFarmWithAHundredTimesItsObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
