#pragma once

#include <utility>

#include "core/scheduler/BaseSchedulerBehaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Light2D.h"

class LightIntensityTimeSettings;

// Jitters a point light's intensity, radius and colour around its timed intensity, its start
// radius and its start colour, one step every tenth frame; it never drifts from them.
class LightFlickering : public BrindleMark::Scheduler::BaseSchedulerBehaviour {
public:
    // "intensityVariation", "intensitySpeedOfChanging", "outerRadiusVariation",
    // "outerRadiusSpeedOfChanging", "colorVariationR", "colorVariationG", "colorVariationB",
    // "colorSpeedOfChanging".
    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    std::pair<int, int> GetFrequencyAndPhase() override { return {3, 7}; }
    void Run(float time) override;

    float intensityVariation = 0, intensitySpeedOfChanging = 0;
    float outerRadiusVariation = 0, outerRadiusSpeedOfChanging = 0;
    float colorVariationR = 0, colorVariationG = 0, colorVariationB = 0, colorSpeedOfChanging = 0;

    engine::Ref<engine::Light2D> light2D;
    engine::Ref<LightIntensityTimeSettings> lightIntensityTimeSettings;
    float baseOuterRadius = 0;
    engine::Vector3 baseColorVector3;
    bool schedulerActive = false;

private:
    void Subscribe();
    float baseIntensity_ = 0;
};
