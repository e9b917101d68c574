#include "world/light/LightWorksAtCertainPeriodsWithAnimation.h"

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/time/TimeManager.h"

HOLLOWMERE_REGISTER_COMPONENT(LightWorksAtCertainPeriodsWithAnimation)

void LightWorksAtCertainPeriodsWithAnimation::Configure(const engine::ConfigNode& fields) {
    fields.Reference("light2D", light2D);
    fields.Reference("lightAnimator", lightAnimator);
    hourStartLight = fields.Int("hourStartLight", hourStartLight);
}

void LightWorksAtCertainPeriodsWithAnimation::Awake() {
    if (!light2D) light2D = GetComponent<engine::Light2D>();
    if (!lightAnimator) lightAnimator = GetComponentInChildren<engine::Animator>(true);
}

void LightWorksAtCertainPeriodsWithAnimation::OnEnable() {
    if (!subscribed_)
        EventHandler::AdvanceGameHourEvent.Subscribe(this, &LightWorksAtCertainPeriodsWithAnimation::CheckEnableLight);
    subscribed_ = true;
    if (const TimeManager* clock = TimeManager::Instance()) CheckEnableLight(clock->TimeInfo());
}

void LightWorksAtCertainPeriodsWithAnimation::OnDisable() {
    if (subscribed_)
        EventHandler::AdvanceGameHourEvent.Unsubscribe(this,
                                                       &LightWorksAtCertainPeriodsWithAnimation::CheckEnableLight);
    subscribed_ = false;
}

void LightWorksAtCertainPeriodsWithAnimation::CheckEnableLight(const TimeInfo& timeInfo) {
    const bool lit = timeInfo.gameHour >= hourStartLight;
    if (light2D) light2D->SetEnabled(lit);
    if (lightAnimator)
        lightAnimator->SetTrigger(lit ? BrindleMark::Constants::working : BrindleMark::Constants::stopedWorking);
}
