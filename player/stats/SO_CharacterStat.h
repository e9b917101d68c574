#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Math.h"
#include "player/stats/CharacterStatName.h"

namespace BrindleMark::Stats {

// One base stat of the player: its maximum before skills, and how the HUD and the stats page
// show it.
class SO_CharacterStat {
public:
    CharacterStatName statName = CharacterStatName::Health;
    int32_t value = 0;
    // A sprite name.
    std::string icon;
    engine::Color statColor = engine::Color::white();
    // The colour the HUD bar flashes to when the stat runs low.
    engine::Color statChangedColor = engine::Color::white();
    // The name of a WordIDs key.
    std::string localizationKeyName;

    CharacterStatName StatName() const { return statName; }
    int32_t Value() const { return value; }
    const std::string& Icon() const { return icon; }
    const engine::Color& StatColor() const { return statColor; }
    const engine::Color& StatChangedColor() const { return statChangedColor; }
    const std::string& LocalizationKeyName() const { return localizationKeyName; }
};

}  // namespace BrindleMark::Stats
