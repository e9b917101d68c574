#include <memory>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/sleeping/SleepingBehavior.h"
#include "story/achievements/AchievementManager.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/weather/WeatherManager.h"

namespace app::scenarios {

namespace {

using BrindleMark::Achievements::AchievementManager;

// The field cell the parsnip stands on, and where the player starts: beside it, east.
constexpr int kCropX = 16;
constexpr int kCropY = 7;
constexpr engine::Vector3 kBesideTheCrop{17.2f, 7.5f, 0};
// The parsnip ripens after its eighth night.
constexpr int kDaysToRipe = 8;

std::string Achieved() {
    const AchievementManager* manager = AchievementManager::Instance();
    std::string all;
    if (manager)
        for (const std::string& id : manager->GetAllAchieved()) all += engine::Concat(all.empty() ? "" : ", ", id);
    return all.empty() ? "none" : all;
}

// A parsnip grown the given days on the field cell, dug and watered.
bool PlantParsnip(int days) {
    GridPropertiesManager* grid = GridPropertiesManager::Instance();
    const auto* parsnip = engine::InvRegistry::GetItemDefinition(std::string_view("Parsnip"));
    const auto cell = grid ? grid->GetGridPropertyDetails(kCropX, kCropY) : nullptr;
    if (!cell || !parsnip || !parsnip->DefaultItem()) return false;
    if (WeatherManager* weather = WeatherManager::Instance()) weather->currentWeather = Weather::Dry;
    cell->daysSinceDug = 0;
    cell->daysSinceWatered = 0;
    cell->plant.id = parsnip->DefaultItem()->ID();
    cell->plant.growthDays = days;
    cell->plant.withered = false;
    grid->DisplayDugGround(cell);
    grid->DisplayWateredGround(cell);
    grid->DisplayPlantedCrop(cell);
    engine::Log::Info(engine::Concat("A parsnip grown ", days, " days stands on cell (", kCropX, ", ", kCropY, ")"));
    return true;
}

int harvested = 0;
void OnHarvest(engine::InvItemDefinition* crop, int32_t amount) {
    harvested += amount;
    engine::Log::Info(
        engine::Concat("Harvested ", amount, " ", crop ? crop->name() : std::string("?"), "; achieved: ", Achieved()));
}

int mornings = 0;
void OnWoke() {
    ++mornings;
}

void OnRipe() {
    engine::Log::Info("A plant can be harvested");
}

bool Awake() {
    const Player* player = Player::Instance();
    return player && player->sleepingBehavior && !player->sleepingBehavior->IsInSleeping();
}

bool Arrived(const char* scene) {
    return GameSettled() && ActiveScene() == scene;
}

}  // namespace

// The first harvest as a new player meets it (app/scripts/first-harvest.txt): a parsnip one night
// from ripe beside the player, the night in the farm house's bed, the harvest tutorial once the
// player is free, the harvest, the fisherman's remarks by the pond and the way through the north
// forest into the cave. The game is saved after the harvest.
std::unique_ptr<Scenario> FirstHarvest() {
    auto scenario = std::make_unique<Scenario>("first-harvest");
    scenario->Do("start on the farm beside the field", [] {
        harvested = mornings = 0;
        EventHandler::HarvestReaped.Subscribe(&OnHarvest);
        EventHandler::EndSleeping.Subscribe(&OnWoke);
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, kBesideTheCrop);
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->Do("a parsnip ripens tonight", [] { return PlantParsnip(kDaysToRipe - 1); });
    scenario->WaitUntil(
        "the script sleeps in the farm house's bed until the next morning", [] { return mornings >= 1 && Awake(); },
        3600);
    scenario->WaitUntil(
        "the script harvests the parsnip", [] { return harvested > 0; }, 3600);
    scenario->Do("save the game", [] {
        auto* saves = SaveLoadManager::Instance();
        return saves && saves->SaveDataToFile(false, false);
    });
    scenario->WaitUntil(
        "walk into the north forest", [] { return Arrived("Scene5_NorthForest"); }, 3600);
    scenario->WaitUntil(
        "walk into the cave", [] { return Arrived("Scene4_Dungeon"); }, 3600);
    scenario->WaitUntil(
        "walk over the cave's entrance", [] { return engine::GameObject::Find("CaveEntranceMessage") == nullptr; },
        900);
    // The message log shows a line a moment after it was written.
    scenario->WaitFrames(120);
    scenario->Do("stop listening", [] {
        EventHandler::HarvestReaped.Unsubscribe(&OnHarvest);
        EventHandler::EndSleeping.Unsubscribe(&OnWoke);
        engine::Log::Info(engine::Concat("Achieved: ", Achieved()));
        return true;
    });
    return scenario;
}

// After first-harvest (app/scripts/first-harvest-continue.txt): the save continues where it was
// last written, with the achievements it kept; back on the farm a ripe parsnip brings no
// tutorial again.
std::unique_ptr<Scenario> FirstHarvestContinue() {
    auto scenario = std::make_unique<Scenario>("first-harvest-continue");
    scenario->WaitUntil("the saved game continues", [] { return GameSettled(); });
    scenario->Do("print what the save achieved and go to the farm", [] {
        engine::Log::Info(engine::Concat("Achieved in the save: ", Achieved()));
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, kBesideTheCrop);
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->Do("a ripe parsnip stands on the field", [] {
        EventHandler::PlantCanBeHarvested.Subscribe(&OnRipe);
        return PlantParsnip(kDaysToRipe);
    });
    scenario->WaitFrames(300);
    scenario->Do("stop listening", [] {
        EventHandler::PlantCanBeHarvested.Unsubscribe(&OnRipe);
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
