#include "world/light/LightFlickering.h"

#include "platform/engine/Content.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "world/light/LightIntensityTimeSettings.h"

HOLLOWMERE_REGISTER_COMPONENT(LightFlickering)

namespace {

float Jitter(float base, float variation, float blend) {
    return base + (engine::Random::Range(base - variation, base + variation) - base) * blend;
}

}  // namespace

void LightFlickering::Configure(const engine::ConfigNode& fields) {
    intensityVariation = fields.Float("intensityVariation");
    intensitySpeedOfChanging = fields.Float("intensitySpeedOfChanging");
    outerRadiusVariation = fields.Float("outerRadiusVariation");
    outerRadiusSpeedOfChanging = fields.Float("outerRadiusSpeedOfChanging");
    colorVariationR = fields.Float("colorVariationR");
    colorVariationG = fields.Float("colorVariationG");
    colorVariationB = fields.Float("colorVariationB");
    colorSpeedOfChanging = fields.Float("colorSpeedOfChanging");
}

void LightFlickering::Subscribe() {
    if (schedulerActive) return;
    const auto [frequency, phase] = GetFrequencyAndPhase();
    ScheduleSubscribe(frequency, phase);
    schedulerActive = behaviorRecord_ && scheduler();
}

void LightFlickering::OnEnable() {
    // Before the first frame the start step subscribes, once the components are cached.
    if (HasStarted()) Subscribe();
}

void LightFlickering::Start() {
    light2D = GetComponent<engine::Light2D>();
    lightIntensityTimeSettings = GetComponent<LightIntensityTimeSettings>();
    if (light2D) {
        baseOuterRadius = light2D->pointLightOuterRadius();
        const engine::Color c = light2D->color();
        baseColorVector3 = {c.r, c.g, c.b};
        baseIntensity_ = light2D->intensity();
    }
    Subscribe();
}

void LightFlickering::OnDisable() {
    schedulerActive = false;
    SchedulerUnsubscribe();
}

void LightFlickering::Run(float /*time*/) {
    if (!light2D) return;
    const float dt = engine::Time::deltaTime();
    const float timed = lightIntensityTimeSettings ? lightIntensityTimeSettings->currentIntensity : baseIntensity_;
    light2D->SetIntensity(Jitter(timed, intensityVariation, engine::Mathf::Clamp01(intensitySpeedOfChanging * dt)));
    light2D->SetPointLightOuterRadius(
        Jitter(baseOuterRadius, outerRadiusVariation, engine::Mathf::Clamp01(outerRadiusSpeedOfChanging * dt)));
    const float r = engine::Random::Range(-colorVariationR, colorVariationR);
    const float g = engine::Random::Range(-colorVariationG, colorVariationG);
    const float b = engine::Random::Range(-colorVariationB, colorVariationB);
    const float blend = engine::Mathf::Clamp01(colorSpeedOfChanging * dt);
    light2D->SetColor(
        {baseColorVector3.x + r * blend, baseColorVector3.y + g * blend, baseColorVector3.z + b * blend, 1});
}
