#pragma once

#include "core/types/Season.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Light2D.h"

class WeatherSettings;

// Colours and dims the scene-wide light every frame from the time of day, with a gradient and
// an intensity curve per kind of weather, or the scene's own pair for interiors.
class DayNightCycle : public engine::Component {
public:
    // "globalLight" (path of the Light2D), and the pairs "defaultLightColor" /
    // "defaultIntencityCurve", "rain...", "heavyRain...", "snow...", "heavySnow..." (each inline
    // or a resource name).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Update() override;

    // Remembers the set-up; without one, or with one that uses the global light, the weather's
    // pair, else the set-up's own.
    void SetLight(Weather weather, WeatherSettings* settings);
    void SetLight(Weather weather);

    // The time-of-day fraction of hh:mm:ss in float32: midnight 0, noon 0.5.
    static float DayFraction(int hour, int minute, int second);

    engine::Ref<engine::Light2D> globalLight;
    engine::Gradient defaultLightColor, rainDefaultLightColor, heavyRainDefaultLightColor, snowDefaultLightColor,
        heavySnowDefaultLightColor;
    engine::AnimationCurve defaultIntencityCurve, rainDefaultIntencityCurve, heavyRainDefaultIntencityCurve,
        snowDefaultIntencityCurve, heavySnowDefaultIntencityCurve;
    // The pair in use.
    engine::Gradient lightColor;
    engine::AnimationCurve intensityCurve;
    engine::Ref<WeatherSettings> currentWeatherSettings;

private:
    bool lightChosen_ = false;
};
