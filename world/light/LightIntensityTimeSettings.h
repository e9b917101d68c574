#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Light2D.h"

class TimeInfo;

// A point light's intensity over the day, sampled at whole hours.
class LightIntensityTimeSettings : public engine::Component {
public:
    // "light2D" (path; default the object's own light), "lightCurve" (inline or resource),
    // "setLightIntesity" (default true).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Handler of AdvanceGameHourEvent: the curve at hour / 24.
    void ChangeLightIntensity(const TimeInfo& timeInfo);
    float GetIntensityForTime() const { return currentIntensity; }

    engine::Ref<engine::Light2D> light2D;
    engine::AnimationCurve lightCurve;
    bool setLightIntesity = true;
    float currentIntensity = 0;

private:
    bool subscribed_ = false;
};
