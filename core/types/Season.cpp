#include "core/types/Season.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 6> kSeasonNames = {"Spring", "Summer", "Autumn", "Winter", "None", "Count"};
constexpr std::array<std::string_view, 7> kWeatherNames = {"Dry",       "LightRain", "HeavyRain", "LightSnow",
                                                           "HeavySnow", "None",      "Count"};

}  // namespace

std::string_view ToString(Season season) {
    const auto i = static_cast<size_t>(season);
    return i < kSeasonNames.size() ? kSeasonNames[i] : std::string_view();
}

std::optional<Season> SeasonFromName(std::string_view name) {
    for (size_t i = 0; i < kSeasonNames.size(); ++i)
        if (kSeasonNames[i] == name) return static_cast<Season>(i);
    return std::nullopt;
}

std::string_view ToString(Weather weather) {
    const auto i = static_cast<size_t>(weather);
    return i < kWeatherNames.size() ? kWeatherNames[i] : std::string_view();
}

bool SeasonCastUtility::SeasonMaskHasSeason(SeasonMask mask, Season season) {
    int32_t flag = 0;
    switch (season) {
        case Season::Spring:
            flag = 1;
            break;
        case Season::Summer:
            flag = 2;
            break;
        case Season::Autumn:
            flag = 4;
            break;
        case Season::Winter:
            flag = 8;
            break;
        default:
            return false;
    }
    return (static_cast<int32_t>(mask) & flag) != 0;
}
