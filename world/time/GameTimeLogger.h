#pragma once

#include <string>

#include "core/types/TimeInfo.h"
#include "platform/engine/Component.h"

// Writes the game time to the log at every new hour, so that a headless run can be read.
class GameTimeLogger : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // "Time: Spring 1, 07:00, Mon".
    static std::string Describe(const TimeInfo& timeInfo);

private:
    void EventHandler_AdvanceGameHourEvent(const TimeInfo& timeInfo);

    bool subscribed_ = false;
};
