#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// When a scene's background sound applies.
enum class EnvironmentCondition : int32_t {
    Default = 0,
    WeatherLightRain = 10,
    WeatherHeavyRain = 20,
    WeatherLightSnow = 30,
    WeatherHeavySnow = 40,
    DryDay = 60,
    DryWinterDay = 61,
    DryNight = 70,
    DryWinterNight = 71,
};

// A member by name or by its number in decimal.
std::optional<EnvironmentCondition> TryParseEnvironmentCondition(std::string_view text);
