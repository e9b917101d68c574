#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark {

// The player's sleeping procedure, from the first fade to the end.
class SleepingBehavior : public engine::Component {
public:
    bool sleepingProcedureStarted = false;
    bool IsInSleeping() const { return sleepingProcedureStarted; }
};

}  // namespace BrindleMark
