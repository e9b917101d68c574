/*
 * Turns each hour event into one log line while the component is enabled, using the moment that
 * comes with the event instead of asking the clock.
 */
#include "world/time/GameTimeLogger.h"

#include <cstdio>

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

void GameTimeLogger::OnEnable() {
    if (subscribed_) return;
    EventHandler::AdvanceGameHourEvent.Subscribe(this, &GameTimeLogger::EventHandler_AdvanceGameHourEvent);
    subscribed_ = true;
}

void GameTimeLogger::OnDisable() {
    if (!subscribed_) return;
    EventHandler::AdvanceGameHourEvent.Unsubscribe(this, &GameTimeLogger::EventHandler_AdvanceGameHourEvent);
    subscribed_ = false;
}

std::string GameTimeLogger::Describe(const TimeInfo& timeInfo) {
    char clock[32];
    // The hour stays on the 24-hour scale: 19 and 5 give 19:05.
    std::snprintf(clock, sizeof clock, "%02d:%02d", timeInfo.gameHour, timeInfo.gameMinute);
    // Without a day name the line ends in a comma and a space.
    return "Time: " + std::string(ToString(timeInfo.gameSeason)) + " " + std::to_string(timeInfo.gameDay) + ", " +
           clock + ", " + timeInfo.gameDayOfWeek.value_or("");
}

void GameTimeLogger::EventHandler_AdvanceGameHourEvent(const TimeInfo& timeInfo) {
    engine::Log::Info(Describe(timeInfo));
}

HOLLOWMERE_REGISTER_COMPONENT(GameTimeLogger)
