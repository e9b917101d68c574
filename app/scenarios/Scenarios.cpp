#include "app/scenarios/Scenarios.h"

#include <utility>

namespace app {

namespace {

struct Entry {
    const char* name;
    std::unique_ptr<Scenario> (*make)();
};

constexpr Entry kScenarios[] = {
    {"pass-days", &scenarios::PassDays},
    {"place-object", &scenarios::PlaceObject},
    {"farm-days", &scenarios::FarmDays},
    {"check-placed-object", &scenarios::CheckPlacedObject},
    {"walk-through-doors", &scenarios::WalkThroughDoors},
    {"chest-stays-in-the-house", &scenarios::ChestStaysInTheHouse},
    {"player-hub", &scenarios::PlayerHub},
    {"stats", &scenarios::PlayerStats},
    {"stats-continue", &scenarios::PlayerStatsContinued},
    {"menus", &scenarios::Menus},
    {"farm-walk", &scenarios::FarmWalk},
    {"belongings", &scenarios::Belongings},
    {"belongings-continue", &scenarios::BelongingsContinue},
    {"villagers-day", &scenarios::VillagersDay},
    {"cursor", &scenarios::Cursor},
    {"inventory", &scenarios::Inventory},
};

}  // namespace

std::unique_ptr<Scenario> MakeScenario(const std::string& name) {
    for (const Entry& entry : kScenarios)
        if (name == entry.name) return entry.make();
    return nullptr;
}

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const Entry& entry : kScenarios) names.emplace_back(entry.name);
    return names;
}

}  // namespace app
