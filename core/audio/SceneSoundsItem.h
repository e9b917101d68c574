#pragma once

#include <vector>

#include "core/audio/EnvironmentCondition.h"
#include "core/audio/SoundName.h"
#include "core/scenes/SceneName.h"
#include "core/types/Season.h"

struct SceneSoundsEntry {
    EnvironmentCondition condition = EnvironmentCondition::Default;
    SoundName soundName = SoundName::None;
};

// One scene's background choices: ambience and music, each by the conditions they suit.
class SceneSoundsItem {
public:
    SceneName sceneName = SceneName::Scene1_Farm;
    std::vector<SceneSoundsEntry> ambient;
    std::vector<SceneSoundsEntry> music;

    // One sound of the entries for the clock's season and hour and today's weather, chosen at
    // random among the matching entries (the Default ones when none matches); None when empty.
    SoundName GetSoundName(const std::vector<SceneSoundsEntry>& entries);
    // The same for given conditions.
    SoundName GetSoundName(const std::vector<SceneSoundsEntry>& entries, Season season, int hour, Weather weather);
    SoundName GetMusicForScene() { return GetSoundName(music); }
    SoundName GetAmbientSoundForScene() { return GetSoundName(ambient); }

    // The condition that suits the moment, or none for a weather that no condition names.
    static std::optional<EnvironmentCondition> ConditionFor(Season season, int hour, Weather weather);

private:
    // Reused at every choice.
    std::vector<SoundName> availableSounds = [] {
        std::vector<SoundName> scratch;
        scratch.reserve(5);
        return scratch;
    }();
};
