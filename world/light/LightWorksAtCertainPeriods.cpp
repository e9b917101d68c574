#include "world/light/LightWorksAtCertainPeriods.h"

#include "core/events/EventHandler.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Content.h"
#include "world/time/TimeManager.h"

HOLLOWMERE_REGISTER_COMPONENT(LightWorksAtCertainPeriods)

void LightWorksAtCertainPeriods::Configure(const engine::ConfigNode& fields) {
    fields.Reference("light2D", light2D);
    fields.Reference("spriteLightBulb", spriteLightBulb);
    enableLightBulb = engine::Sprites::Find(fields.String("enableLightBulb"));
    disabledLightBulb = engine::Sprites::Find(fields.String("disabledLightBulb"));
    hourStartLight = fields.Int("hourStartLight", hourStartLight);
}

void LightWorksAtCertainPeriods::Awake() {
    if (!light2D) light2D = GetComponent<engine::Light2D>();
}

void LightWorksAtCertainPeriods::OnEnable() {
    if (!subscribed_) EventHandler::AdvanceGameHourEvent.Subscribe(this, &LightWorksAtCertainPeriods::CheckEnableLight);
    subscribed_ = true;
    if (const TimeManager* clock = TimeManager::Instance()) CheckEnableLight(clock->TimeInfo());
}

void LightWorksAtCertainPeriods::OnDisable() {
    if (subscribed_)
        EventHandler::AdvanceGameHourEvent.Unsubscribe(this, &LightWorksAtCertainPeriods::CheckEnableLight);
    subscribed_ = false;
}

void LightWorksAtCertainPeriods::CheckEnableLight(const TimeInfo& timeInfo) {
    const bool lit = timeInfo.gameHour >= hourStartLight;
    if (light2D) light2D->SetEnabled(lit);
    if (spriteLightBulb) spriteLightBulb->SetSprite(lit ? enableLightBulb : disabledLightBulb);
}
