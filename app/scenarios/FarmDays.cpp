/*
 * Builds two scenarios that follow a farm while a script plays it: one from an undug row to a
 * harvested parsnip and a save, the other finding field, house and chest again in the continued
 * game. The builders queue steps whose lambdas run later, so each lambda looks up managers, cells
 * and buildings afresh. Listen ties game events to the counters reaped, mornings and harvested,
 * which waiting steps compare, while the state of the ground is polled through FieldCell.
 * ReportTheRow runs on those polls and after tool use, with one shared memory of what it last
 * printed.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/SceneTeleport.h"
#include "core/types/Season.h"
#include "core/types/SkillName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/sleeping/SleepingBehavior.h"
#include "player/stats/CharacterStats.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/buildings/Building.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/ground/Plant.h"
#include "world/time/TimeManager.h"
#include "world/weather/WeatherManager.h"

namespace app::scenarios {

namespace {

// The row app/scripts/farm-day.txt digs, waters and plants; the parsnip grows on its first cell.
constexpr int kRowX = 16;
constexpr int kRowY = 7;
constexpr int kRowLength = 3;
// The parsnip's growth stages (1, 2, 2 and 3 days): ripe after the eighth night.
constexpr int kNightsToRipe = 8;

// Reads the clock without a null check, so it may be called only while a TimeManager exists.
std::string Today() {
    const ::TimeInfo& now = TimeManager::Instance()->TimeInfo();
    return std::string(ToString(now.gameSeason)) + " " + std::to_string(now.gameDay);
}

// Searches the active scene only, so the same call finds a chest in the house only after the
// player has entered it. With several wooden chests the first one met is returned, with none
// nullptr.
BuildableItemBase* ChestHere() {
    for (BuildableItemBase* buildable : InActiveScene<BuildableItemBase>())
        if (buildable->type == BuildableItemType::WoodenChest) return buildable;
    return nullptr;
}

// Null when there is no grid or another scene is active. The scene test keeps the row's
// coordinates from being looked up in another scene's grid, so every caller must expect null, as
// during the walk into the house.
std::shared_ptr<GridPropertyDetails> FieldCell(int x, int y = kRowY) {
    auto* grid = GridPropertiesManager::Instance();
    return grid && ActiveScene() == "Scene1_Farm" ? grid->GetGridPropertyDetails(x, y) : nullptr;
}

// The text doubles as the key ReportTheRow compares, so a property left out of it can change
// without a line being printed. Plant id 0 means nothing is planted, and a negative day count
// means not dug or not watered. A cell dug and watered today with nothing planted gives "dug,
// watered, no crop".
std::string Describe(const GridPropertyDetails& cell) {
    std::string crop = "no crop";
    if (cell.plant.id != 0) {
        const auto item = engine::InvRegistry::GetItem(cell.plant.id);
        crop = (item ? item->name() : std::string("a crop")) + " grown " + std::to_string(cell.plant.growthDays) +
               " days" + (cell.plant.withered ? ", withered" : "");
    }
    return std::string(cell.daysSinceDug >= 0 ? "dug" : "grass") + ", " +
           (cell.daysSinceWatered >= 0 ? "watered" : "dry") + ", " + crop;
}

// Logs every change of the row's cells, and of the single cell dug above it, since the last call.
void ReportTheRow() {
    static std::vector<std::string> last(kRowLength + 1);
    // Indices 0 to 2 stand for cells (16, 7) to (18, 7) and index 3 for the single cell (16, 6).
    // That is why the loop includes kRowLength and the vector holds one entry more.
    for (int i = 0; i <= kRowLength; ++i) {
        const int x = i < kRowLength ? kRowX + i : kRowX;
        const int y = i < kRowLength ? kRowY : kRowY - 1;
        const auto cell = FieldCell(x, y);
        // A cell that can't be read keeps its last text, so coming back to the farm prints only
        // what differs from before the player left.
        if (!cell) continue;
        const std::string now = Describe(*cell);
        if (now == last[i]) continue;
        last[i] = now;
        engine::Log::Info("Cell (" + std::to_string(x) + ", " + std::to_string(y) + "): " + now);
    }
}

void ReportThePlayer() {
    Player* player = Player::Instance();
    BrindleMark::Stats::CharacterStats* stats = player ? player->GetCharacterStats() : nullptr;
    if (!stats) return;
    const Skill& agronomy = stats->GetSkill(SkillName::Agronomy);
    engine::Log::Info("Energy " + std::to_string(stats->CurrentEnergy()) + "/" + std::to_string(stats->MaxEnergy()) +
                      ", Agronomy level " + std::to_string(agronomy.level) + " with " + std::to_string(agronomy.exp) +
                      " experience");
}

// Reports at once instead of at the next poll, so a cell already changed by then is printed right
// after the energy it cost. The next poll doesn't repeat it, because the remembered text is
// already updated.
void OnEnergy(int32_t amount) {
    engine::Log::Info("A tool took " + std::to_string(amount) + " energy");
    ReportTheRow();
    ReportThePlayer();
}

int reaped = 0;
void OnReaped(engine::Vector3 at, engine::InvItem* item) {
    ++reaped;
    engine::Log::Info("Reaped " + (item ? item->name() : std::string("something")) + "; its effect shows at (" +
                      std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
}

// Counts wakings over the whole run and isn't reset between nights; the night loop relies on that
// running total.
int mornings = 0;
void OnWoke() {
    ++mornings;
}

// Sums amounts, not events, so a harvest of zero would not satisfy the step that waits for more
// than 0.
int harvested = 0;
void OnHarvest(engine::InvItemDefinition* crop, int32_t amount) {
    harvested += amount;
    Player* player = Player::Instance();
    const int inBag = crop && player && player->playerInventory ? player->playerInventory->GetItemAmount(*crop) : 0;
    engine::Log::Info("Harvested " + std::to_string(amount) + " " + (crop ? crop->name() : std::string("?")) +
                      "; the bag holds " + std::to_string(inBag));
}

void Listen() {
    EventHandler::ToolConsumedEnergy.Subscribe(&OnEnergy);
    EventHandler::HarvestActionEffectEvent.Subscribe(&OnReaped);
    EventHandler::HarvestReaped.Subscribe(&OnHarvest);
    EventHandler::EndSleeping.Subscribe(&OnWoke);
}

// Waits for what the script does, reporting the row's changes meanwhile.
Scenario& ScriptDoes(Scenario& scenario, const std::string& what, std::function<bool()> done, int maxFrames = 1800) {
    // The done test is captured by copy because the step is polled after this function has
    // returned. The row is reported before the test, so the change that completes a step is
    // printed before the scenario moves on.
    return scenario.WaitUntil(
        what,
        [done] {
            ReportTheRow();
            return done();
        },
        maxFrames);
}

// A missing cell counts as failure, so the row can't pass while another scene is active. The plain
// function pointer accepts only lambdas without captures.
bool RowIs(bool (*test)(const GridPropertyDetails&)) {
    for (int i = 0; i < kRowLength; ++i) {
        const auto cell = FieldCell(kRowX + i);
        if (!cell || !test(*cell)) return false;
    }
    return true;
}

bool Arrived(const std::string& scene) {
    return GameSettled() && ActiveScene() == scene;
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
    scenario->Do("follow the tools on a dry morning", [] {
        // Rain would water the row as it is dug, before the can could.
        if (WeatherManager* weather = WeatherManager::Instance()) weather->currentWeather = Weather::Dry;
        // Subscribes after the scene switch and before the first tool step, so that no energy,
        // reaping or harvest event of the script's work is missed.
        Listen();
        ReportTheRow();
        ReportThePlayer();
        return true;
    });
    ScriptDoes(*scenario, "the hoe digs the row",
               [] { return RowIs([](const GridPropertyDetails& c) { return c.daysSinceDug >= 0; }); });
    ScriptDoes(*scenario, "the can waters the row",
               [] { return RowIs([](const GridPropertyDetails& c) { return c.daysSinceWatered >= 0; }); });
    ScriptDoes(*scenario, "parsnip seeds go into the row's first cell", [] {
        const auto cell = FieldCell(kRowX);
        return cell && cell->plant.id != 0;
    });
    ScriptDoes(*scenario, "the scythe reaps the farm's weed", [] { return reaped > 0; });
    ScriptDoes(*scenario, "the house is built", [] {
        const Building* house = StandingHouse();
        // A house alone isn't enough: the step keeps waiting until a SceneTeleport is found among
        // its children, since the script needs that door to walk in.
        const SceneTeleport* door = house ? house->GetComponentInChildren<SceneTeleport>() : nullptr;
        if (!door) return false;
        const engine::Vector3 at = door->transform().position();
        engine::Log::Info("The house stands: " + house->GetName() + ", its door at (" + std::to_string(at.x) + ", " +
                          std::to_string(at.y) + ")");
        return true;
    });
    ScriptDoes(
        *scenario, "walk into the house",
        [] {
            // Comparing the active scene with itself is true by design of the call, which leaves
            // GameSettled as the condition. The house is recognised by the controller's scene
            // value on the next line, not by a scene name.
            return Arrived(ActiveScene()) &&
                   SceneControllerManager::Instance()->CurrentScene() == SceneName::BuildingRuntimeScene;
        },
        3600);
    ScriptDoes(*scenario, "a chest is built inside", [] {
        const BuildableItemBase* chest = ChestHere();
        if (chest)
            engine::Log::Info("The chest stands inside at " + std::to_string(chest->position.x) + " " +
                              std::to_string(chest->position.y));
        return chest != nullptr;
    });
    ScriptDoes(
        *scenario, "walk back to the field", [] { return Arrived("Scene1_Farm"); }, 3600);
    for (int night = 1; night <= kNightsToRipe; ++night) {
        // The night is captured by value and compared with the running total: night 3 needs three
        // wakings since listening began, so one morning can't satisfy two nights. Waking alone
        // isn't enough either, as the player must also have left the sleeping state.
        ScriptDoes(*scenario, "the script sleeps in the farm house's bed until the next morning", [night] {
            const Player* player = Player::Instance();
            return mornings >= night && player && player->sleepingBehavior && !player->sleepingBehavior->IsInSleeping();
        });
        scenario->Do("look at the field", [] {
            const auto cell = FieldCell(kRowX);
            const WeatherManager* weather = WeatherManager::Instance();
            engine::Log::Info(Today() + (weather && weather->IsRainy() ? ", rain" : ", dry") +
                              ": the parsnip's cell is " + (cell ? Describe(*cell) : std::string("not there")));
            ReportTheRow();
            return true;
        });
        // Seven waterings follow nights 1 to 7; after the eighth the parsnip is ripe and is
        // harvested instead. The step tests only the cell's state, so it passes at once if the
        // cell is already watered.
        if (night < kNightsToRipe)
            ScriptDoes(*scenario, "the script waters the parsnip", [] {
                const auto cell = FieldCell(kRowX);
                return cell && cell->daysSinceWatered >= 0;
            });
    }
    ScriptDoes(*scenario, "the ripe parsnip is harvested", [] { return harvested > 0; });
    // Comes last so that the file holds the dug row, the house and the chest that
    // farm-days-continue looks for.
    scenario->Do("save the game", [] {
        ReportThePlayer();
        auto* saves = SaveLoadManager::Instance();
        return saves && saves->SaveDataToFile(false, false);
    });
    return scenario;
}

std::unique_ptr<Scenario> FarmDaysContinue() {
    auto scenario = std::make_unique<Scenario>("farm-days-continue");
    scenario->WaitUntil("the saved game continues on the farm", [] {
        if (!Arrived("Scene1_Farm")) return false;
        // Prints each cell directly instead of through ReportTheRow, so the restored state is
        // shown in full, unchanged cells included. It happens only on the poll that finds the farm
        // settled.
        for (int i = 0; i < kRowLength; ++i) {
            const auto cell = FieldCell(kRowX + i);
            if (cell)
                engine::Log::Info("Cell (" + std::to_string(kRowX + i) + ", " + std::to_string(kRowY) +
                                  "): " + Describe(*cell));
        }
        return true;
    });
    scenario->Do("the field is still dug", [] { return FieldCell(kRowX) && FieldCell(kRowX)->daysSinceDug >= 0; });
    scenario->Do("find the house on the farm", [] {
        const Building* house = StandingHouse();
        if (house) engine::Log::Info("The house stands: " + house->GetName());
        return house != nullptr;
    });
    scenario->WaitUntil(
        "walk into the house",
        [] {
            return Arrived(ActiveScene()) &&
                   SceneControllerManager::Instance()->CurrentScene() == SceneName::BuildingRuntimeScene;
        },
        1800);
    // Must follow the walk inside, because ChestHere sees only the active scene. The position is
    // printed in the same form as when the chest was built, so the two runs' lines can be
    // compared.
    scenario->Do("find the chest where it was built", [] {
        const BuildableItemBase* chest = ChestHere();
        if (chest)
            engine::Log::Info("The chest stands inside at " + std::to_string(chest->position.x) + " " +
                              std::to_string(chest->position.y));
        return chest != nullptr;
    });
    scenario->WaitUntil(
        "walk out of the house", [] { return Arrived("Scene1_Farm"); }, 1800);
    return scenario;
}

}  // namespace app::scenarios
