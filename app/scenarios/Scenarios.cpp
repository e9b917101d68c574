/*
 * Turns a scenario's text name into a freshly built Scenario. One constant table pairs names with
 * factory functions; MakeScenario searches it and ScenarioNames lists it, so a name taken from the
 * list can be passed back to build that scenario.
 */
#include "app/scenarios/Scenarios.h"

#include <utility>

namespace app {

namespace {

struct Entry {
    const char* name;
    // Holds only the factory's address, so filling the table builds nothing. That matters because
    // SlimeBoss and BossMeeting replace their shared BossWatch as soon as they are called.
    std::unique_ptr<Scenario> (*make)();
};

// Names must stay unique: the search stops at the first match, so a later row with the same name
// could not be reached. Row order is also the order ScenarioNames returns.
constexpr Entry kScenarios[] = {
    {"farm-days", &scenarios::FarmDays},
    {"farm-days-continue", &scenarios::FarmDaysContinue},
    {"walk-through-doors", &scenarios::WalkThroughDoors},
    {"player-hub", &scenarios::PlayerHub},
    {"stats", &scenarios::PlayerStats},
    {"stats-continue", &scenarios::PlayerStatsContinued},
    {"menus", &scenarios::Menus},
    {"quest-diary", &scenarios::QuestDiary},
    {"farm-walk", &scenarios::FarmWalk},
    {"belongings", &scenarios::Belongings},
    {"belongings-continue", &scenarios::BelongingsContinue},
    {"villagers-day", &scenarios::VillagersDay},
    {"cursor", &scenarios::Cursor},
    {"chop-mine-eat", &scenarios::ChopMineEat},
    {"forest-slime", &scenarios::ForestSlime},
    {"cook-and-craft", &scenarios::CookAndCraft},
    {"cook-and-craft-continue", &scenarios::CookAndCraftContinue},
    {"town-shop", &scenarios::TownShop},
    {"town-shop-continue", &scenarios::TownShopContinue},
    {"inventory", &scenarios::Inventory},
    {"cave", &scenarios::Cave},
    {"cave-spikes", &scenarios::CaveSpikes},
    {"dungeon-fight", &scenarios::DungeonFight},
    {"cave-kinds", &scenarios::CaveKinds},
    {"stairs", &scenarios::Stairs},
    {"story-rules", &scenarios::StoryRules},
    {"slime-boss", &scenarios::SlimeBoss},
    {"boss-meeting", &scenarios::BossMeeting},
    {"bosses", &scenarios::Bosses},
    {"cave-attacks", &scenarios::CaveAttacks},
    {"fishing-cast", &scenarios::FishingCast},
    {"fishing", &scenarios::Fishing},
    {"fishing-continue", &scenarios::FishingContinue},
    {"pointer-interact", &scenarios::PointerInteract},
    {"coop", &scenarios::Coop},
    {"animals", &scenarios::Animals},
    {"animals-continue", &scenarios::AnimalsContinue},
    {"first-harvest", &scenarios::FirstHarvest},
    {"first-harvest-continue", &scenarios::FirstHarvestContinue},
    {"fire-hints", &scenarios::FireHints},
    {"town-quest", &scenarios::TownQuest},
    {"town-quest-continue", &scenarios::TownQuestContinue},
    {"prologue", &scenarios::Prologue},
    {"dialogue-actions", &scenarios::DialogueActions},
    {"quest-objectives", &scenarios::QuestObjectives},
    {"quest-objectives-farm", &scenarios::QuestObjectivesFarm},
    {"quest-objectives-cave", &scenarios::QuestObjectivesCave},
    {"menu-navigation", &scenarios::MenuNavigation},
};

}  // namespace

std::unique_ptr<Scenario> MakeScenario(const std::string& name) {
    // Compares whole strings, case included: "stats" skips "stats-continue", and "Stats" matches
    // no row.
    for (const Entry& entry : kScenarios)
        if (name == entry.name) return entry.make();
    // An unknown name yields null rather than an error, so the caller must check before using the
    // result.
    return nullptr;
}

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    // Copies the text into strings the caller owns; sorting or changing them leaves the table as
    // it was.
    for (const Entry& entry : kScenarios) names.emplace_back(entry.name);
    return names;
}

}  // namespace app
