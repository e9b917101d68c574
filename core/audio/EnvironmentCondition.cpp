#include "core/audio/EnvironmentCondition.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<EnvironmentCondition, std::string_view> kConditions[] = {
    {EnvironmentCondition::Default, "Default"},
    {EnvironmentCondition::WeatherLightRain, "WeatherLightRain"},
    {EnvironmentCondition::WeatherHeavyRain, "WeatherHeavyRain"},
    {EnvironmentCondition::WeatherLightSnow, "WeatherLightSnow"},
    {EnvironmentCondition::WeatherHeavySnow, "WeatherHeavySnow"},
    {EnvironmentCondition::DryDay, "DryDay"},
    {EnvironmentCondition::DryWinterDay, "DryWinterDay"},
    {EnvironmentCondition::DryNight, "DryNight"},
    {EnvironmentCondition::DryWinterNight, "DryWinterNight"},
};

}  // namespace

std::optional<EnvironmentCondition> TryParseEnvironmentCondition(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool numeric = !text.empty() && error == std::errc() && end == text.data() + text.size();
    for (const auto& [value, name] : kConditions)
        if (numeric ? static_cast<int32_t>(value) == number : name == text) return value;
    return std::nullopt;
}
