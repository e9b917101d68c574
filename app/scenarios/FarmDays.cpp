#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/types/Season.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/ground/Plant.h"
#include "world/time/TimeManager.h"
#include "world/trees/TreeBuildableItem.h"

namespace app::scenarios {

namespace {

constexpr int kFieldX = 18;
constexpr int kFieldY = 5;
constexpr uint32_t kParsnip = 2001;
constexpr int kDays = 5;

std::string Today() {
    const ::TimeInfo& now = TimeManager::Instance()->TimeInfo();
    return std::string(ToString(now.gameSeason)) + " " + std::to_string(now.gameDay);
}

// Like the watering can: the day's watering of the field cell.
bool WaterTheCell() {
    auto* grid = GridPropertiesManager::Instance();
    auto cell = grid ? grid->GetGridPropertyDetails(kFieldX, kFieldY) : nullptr;
    if (!cell) return false;
    cell->daysSinceWatered = 0;
    grid->SetGridPropertyDetails(kFieldX, kFieldY, cell);
    grid->DisplayWateredGround(cell);
    return true;
}

bool ReportTheFarm() {
    auto* grid = GridPropertiesManager::Instance();
    auto cell = grid ? grid->GetGridPropertyDetails(kFieldX, kFieldY) : nullptr;
    if (!cell) return false;
    // A seedling has no collider for the point lookup to find, so look among the drawn crops.
    Plant* crop = nullptr;
    for (Plant* drawn : engine::FindObjectsOfType<Plant>()) {
        const auto& at = drawn->GridPropertyDetails();
        if (at && at->gridX == kFieldX && at->gridY == kFieldY) crop = drawn;
    }
    engine::Log::Info(Today() + ": the parsnip has grown " + std::to_string(cell->plant.growthDays) + " days" +
                      (crop ? ", drawn at stage " + std::to_string(crop->StageIndex()) : ", not drawn") +
                      (cell->plant.withered ? ", withered" : ""));
    const auto trees = engine::FindObjectsOfType<TreeBuildableItem>();
    if (trees.empty()) engine::Log::Warning("No trees grow on the farm");
    for (TreeBuildableItem* tree : trees)
        engine::Log::Info(Today() + ": " + tree->gameObject().name() + " is " + std::to_string(tree->DaysOld()) +
                          " days old, stage " + std::to_string(tree->StageIndex()));
    return crop != nullptr;
}

}  // namespace

std::unique_ptr<Scenario> FarmDays() {
    auto scenario = std::make_unique<Scenario>("farm-days");
    scenario->Do("go to the farm", [] {
        auto* scenes = SceneControllerManager::Instance();
        if (!scenes) return false;
        scenes->FadeAndLoadScene(SceneName::Scene1_Farm, {12.5f, 9.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->Do("dig, water and plant a parsnip on the field", [] {
        auto* grid = GridPropertiesManager::Instance();
        auto cell = grid ? grid->GetGridPropertyDetails(kFieldX, kFieldY) : nullptr;
        if (!cell || !cell->isDiggable) return false;
        cell->daysSinceDug = 0;
        grid->SetGridPropertyDetails(kFieldX, kFieldY, cell);
        grid->DisplayDugGround(cell);
        if (!WaterTheCell() || !cell->CanPlantSeed()) return false;
        cell->plant = {kParsnip, 0, false};
        grid->DisplayPlantedCrop(cell);
        return ReportTheFarm();
    });
    for (int day = 1; day <= kDays; ++day) {
        scenario->Do("sleep until the next morning", [] {
            TimeManager::Instance()->TestAdvanceGameDay();
            return true;
        });
        scenario->WaitFrames(2);
        scenario->Do("look at the farm, then water the parsnip", [] { return ReportTheFarm() && WaterTheCell(); });
    }
    return scenario;
}

}  // namespace app::scenarios
