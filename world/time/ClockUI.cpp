/*
 * Writes GameClock's hour text into one label each time the ten-minute event arrives, from
 * enabling until disabling.
 */
#include "world/time/ClockUI.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "world/time/GameClock.h"

void ClockUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("timeText", timeText_);
}

void ClockUI::Awake() {
    if (!timeText_) timeText_ = GetComponent<engine::ui::TextLabel>();
}

void ClockUI::OnEnable() {
    // The flag keeps a second enable from adding the handler twice.
    if (subscribed_) return;
    EventHandler::AdvanceGame10MinuteEvent.Subscribe(this, &ClockUI::EventHandler_AdvanceGame10MinuteEvent);
    subscribed_ = true;
}

void ClockUI::OnDisable() {
    if (!subscribed_) return;
    EventHandler::AdvanceGame10MinuteEvent.Unsubscribe(this, &ClockUI::EventHandler_AdvanceGame10MinuteEvent);
    subscribed_ = false;
}

void ClockUI::EventHandler_AdvanceGame10MinuteEvent(const TimeInfo& timeInfo) {
    // GetHourString is static and fetches the localized texts itself, so this needs no GameClock
    // object.
    if (auto* label = timeText_.get()) label->SetText(GameClock::GetHourString(timeInfo));
}

HOLLOWMERE_REGISTER_COMPONENT(ClockUI)
