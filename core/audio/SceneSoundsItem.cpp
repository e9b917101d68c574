#include "core/audio/SceneSoundsItem.h"

#include "platform/engine/Random.h"
#include "world/time/TimeManager.h"
#include "world/weather/WeatherManager.h"

std::optional<EnvironmentCondition> SceneSoundsItem::ConditionFor(Season season, int hour, Weather weather) {
    const bool night = hour < 6 || hour >= 20;
    switch (weather) {
        case Weather::Dry:
            if (season == Season::Winter)
                return night ? EnvironmentCondition::DryWinterNight : EnvironmentCondition::DryWinterDay;
            return night ? EnvironmentCondition::DryNight : EnvironmentCondition::DryDay;
        case Weather::LightRain:
            return EnvironmentCondition::WeatherLightRain;
        case Weather::HeavyRain:
            return EnvironmentCondition::WeatherHeavyRain;
        case Weather::LightSnow:
            return EnvironmentCondition::WeatherLightSnow;
        case Weather::HeavySnow:
            return EnvironmentCondition::WeatherHeavySnow;
        default:
            return std::nullopt;
    }
}

SoundName SceneSoundsItem::GetSoundName(const std::vector<SceneSoundsEntry>& entries) {
    // Without a clock the new-game moment's season and hour apply; without weather, dry.
    Season season = Season::Spring;
    int hour = 6;
    if (const TimeManager* clock = TimeManager::Instance()) {
        season = clock->Season();
        hour = clock->Hour();
    }
    const WeatherManager* weather = WeatherManager::Instance();
    return GetSoundName(entries, season, hour, weather ? weather->currentWeather : Weather::Dry);
}

SoundName SceneSoundsItem::GetSoundName(const std::vector<SceneSoundsEntry>& entries, Season season, int hour,
                                        Weather weather) {
    availableSounds.clear();
    if (const auto condition = ConditionFor(season, hour, weather))
        for (const SceneSoundsEntry& e : entries)
            if (e.condition == *condition) availableSounds.push_back(e.soundName);
    if (availableSounds.empty())
        for (const SceneSoundsEntry& e : entries)
            if (e.condition == EnvironmentCondition::Default) availableSounds.push_back(e.soundName);
    if (availableSounds.empty()) return SoundName::None;
    return availableSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(availableSounds.size())))];
}
