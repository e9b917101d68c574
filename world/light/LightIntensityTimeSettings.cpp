#include "world/light/LightIntensityTimeSettings.h"

#include "core/events/EventHandler.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Content.h"
#include "world/light/LightCurves.h"
#include "world/time/TimeManager.h"

HOLLOWMERE_REGISTER_COMPONENT(LightIntensityTimeSettings)

void LightIntensityTimeSettings::Configure(const engine::ConfigNode& fields) {
    fields.Reference("light2D", light2D);
    lightCurve = LightCurves::ReadCurve(fields, "lightCurve");
    setLightIntesity = fields.Bool("setLightIntesity", true);
}

void LightIntensityTimeSettings::Awake() {
    if (!light2D) light2D = GetComponent<engine::Light2D>();
}

void LightIntensityTimeSettings::OnEnable() {
    if (!subscribed_)
        EventHandler::AdvanceGameHourEvent.Subscribe(this, &LightIntensityTimeSettings::ChangeLightIntensity);
    subscribed_ = true;
    if (const TimeManager* clock = TimeManager::Instance()) ChangeLightIntensity(clock->TimeInfo());
}

void LightIntensityTimeSettings::OnDisable() {
    if (subscribed_)
        EventHandler::AdvanceGameHourEvent.Unsubscribe(this, &LightIntensityTimeSettings::ChangeLightIntensity);
    subscribed_ = false;
}

void LightIntensityTimeSettings::ChangeLightIntensity(const TimeInfo& timeInfo) {
    currentIntensity = lightCurve.Evaluate(static_cast<float>(timeInfo.gameHour) / 24.0f);
    if (setLightIntesity && light2D) light2D->SetIntensity(currentIntensity);
}
