/*
 * Samples a colour gradient and an intensity curve at the current fraction of the day and writes
 * both to the light. Configure loads one pair for each kind of weather, SetLight copies one of
 * these or the set-up's own into the pair in use, and Update reads that pair alone. If SetLight
 * has not run before Start, Start puts the default pair in place.
 */
#include "world/light/DayNightCycle.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/light/LightCurves.h"
#include "world/time/TimeManager.h"
#include "world/weather/WeatherSettings.h"

HOLLOWMERE_REGISTER_COMPONENT(DayNightCycle)

void DayNightCycle::Configure(const engine::ConfigNode& fields) {
    fields.Reference("globalLight", globalLight);
    defaultLightColor = LightCurves::ReadGradient(fields, "defaultLightColor");
    defaultIntencityCurve = LightCurves::ReadCurve(fields, "defaultIntencityCurve");
    // The fallbacks are members filled by the lines above, so the order of these reads matters.
    // With no snow keys at all, heavy snow takes the snow pair, which has itself taken the default
    // one. Colour and curve fall back separately.
    rainDefaultLightColor = LightCurves::ReadGradient(fields, "rainDefaultLightColor", defaultLightColor);
    rainDefaultIntencityCurve = LightCurves::ReadCurve(fields, "rainDefaultIntencityCurve", defaultIntencityCurve);
    heavyRainDefaultLightColor = LightCurves::ReadGradient(fields, "heavyRainDefaultLightColor", rainDefaultLightColor);
    heavyRainDefaultIntencityCurve =
        LightCurves::ReadCurve(fields, "heavyRainDefaultIntencityCurve", rainDefaultIntencityCurve);
    snowDefaultLightColor = LightCurves::ReadGradient(fields, "snowDefaultLightColor", defaultLightColor);
    snowDefaultIntencityCurve = LightCurves::ReadCurve(fields, "snowDefaultIntencityCurve", defaultIntencityCurve);
    heavySnowDefaultLightColor = LightCurves::ReadGradient(fields, "heavySnowDefaultLightColor", snowDefaultLightColor);
    heavySnowDefaultIntencityCurve =
        LightCurves::ReadCurve(fields, "heavySnowDefaultIntencityCurve", snowDefaultIntencityCurve);
}

void DayNightCycle::Start() {
    // Done before the early return, because a pair chosen ahead of the first frame still needs a
    // light to act on.
    if (!globalLight) globalLight = GetComponent<engine::Light2D>();
    // A choice made before the first frame stands.
    if (lightChosen_) return;
    lightColor = defaultLightColor;
    intensityCurve = defaultIntencityCurve;
}

float DayNightCycle::DayFraction(int hour, int minute, int second) {
    // 06:30:00 gives 23400 / 86400, about 0.271, and 23:59:59 gives 86399 / 86400, just under 1.
    // The seconds are summed as integers; only the division is in float.
    return static_cast<float>(hour * 3600 + minute * 60 + second) / 86400.0f;
}

void DayNightCycle::Update() {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock || !globalLight) return;
    const TimeInfo& now = clock->TimeInfo();
    const float fraction = DayFraction(now.gameHour, now.gameMinute, now.gameSecond);
    globalLight->SetColor(lightColor.Evaluate(fraction));
    globalLight->SetIntensity(intensityCurve.Evaluate(fraction));
}

void DayNightCycle::SetLight(Weather weather, WeatherSettings* settings) {
    // Kept even when it is null or uses the global light, because the overload without a set-up
    // passes it on at the next change of weather.
    currentWeatherSettings = settings;
    lightChosen_ = true;
    if (settings && !settings->useGlobalLightSettings) {
        lightColor = settings->lightGradient;
        intensityCurve = settings->lightIntensityCurve;
        return;
    }
    switch (weather) {
        case Weather::LightRain:
            lightColor = rainDefaultLightColor, intensityCurve = rainDefaultIntencityCurve;
            break;
        case Weather::HeavyRain:
            lightColor = heavyRainDefaultLightColor, intensityCurve = heavyRainDefaultIntencityCurve;
            break;
        case Weather::LightSnow:
            lightColor = snowDefaultLightColor, intensityCurve = snowDefaultIntencityCurve;
            break;
        case Weather::HeavySnow:
            lightColor = heavySnowDefaultLightColor, intensityCurve = heavySnowDefaultIntencityCurve;
            break;
        default:
            lightColor = defaultLightColor, intensityCurve = defaultIntencityCurve;
            break;
    }
}

void DayNightCycle::SetLight(Weather weather) {
    SetLight(weather, currentWeatherSettings.get());
}
