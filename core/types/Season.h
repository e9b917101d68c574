#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class Season : int32_t { Spring = 0, Summer = 1, Autumn = 2, Winter = 3, None = 4, Count = 5 };

// A set of seasons in authored data.
enum class SeasonMask : int32_t { Spring = 1, Summer = 2, Autumn = 4, Winter = 8 };

enum class Weather : int32_t {
    Dry = 0,
    LightRain = 1,
    HeavyRain = 2,
    LightSnow = 3,
    HeavySnow = 4,
    None = 5,
    Count = 6
};

std::string_view ToString(Season season);
std::optional<Season> SeasonFromName(std::string_view name);
std::string_view ToString(Weather weather);

class SeasonCastUtility {
public:
    static bool SeasonMaskHasSeason(SeasonMask mask, Season season);
};
