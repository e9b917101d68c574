#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/types/TimeInfo.h"
#include "platform/engine/Math.h"
#include "villagers/animals/AnimalKinds.h"

// The saved form of one farm animal, kept as one text in its house's list:
// guid|(x, y, z)|type|sex|birthDate|inBuilding|timeInfoChangedScene|lastHarvestDate|haveEaten|
// name|mood|timeWhenWasOutside|timeLastMeal, moments as the clock's text form or "null".
struct AnimalRecordData {
    static constexpr size_t FIELD_COUNT = 13;

    std::string name;
    int32_t mood = 0;
    AnimalType type = AnimalType::Chicken;
    Sex sex = Sex::Male;
    engine::Vector3 position{};
    std::string guid;
    bool inBuilding = false;
    std::optional<TimeInfo> birthDate;
    std::optional<TimeInfo> timeInfoChangedScene;
    std::optional<TimeInfo> lastHarvestDate;
    std::optional<TimeInfo> timeWhenWasOutside;
    std::optional<TimeInfo> timeLastMeal;
    bool haveEaten = false;

    std::string ToText() const;
    // None (and the reason logged) for a text of fewer than 13 fields; an unreadable field
    // keeps its default.
    static std::optional<AnimalRecordData> Parse(std::string_view text);
};
