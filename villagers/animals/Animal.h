#pragma once

#include <cstdint>

#include "core/events/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AnimalEntry;

// The body of a farm animal.
class Animal : public engine::Component {
public:
    // Farm animals belong in their house before 07:00 and from 20:00.
    static constexpr int32_t GO_INSIDE_TIME_START = 20;
    static constexpr int32_t GO_INSIDE_TIME_END = 7;

    engine::Ref<AnimalEntry> animalEntry;
    // Raised by the record once it has given the body its record.
    Event<> AnimalInitialized;

    // Sleeping hours are 22:00 to 05:59.
    static constexpr int32_t SLEEP_TIME_START = 22;
    static constexpr int32_t SLEEP_TIME_END = 6;

    // Read the game clock; without one it is never time to go inside or to sleep.
    static bool IsTimeToSleep();
    static bool IsTimeToSleep(int32_t hour) { return hour >= SLEEP_TIME_START || hour < SLEEP_TIME_END; }
    static bool IsTimeToGoInside();
    static bool IsTimeToGoInside(int32_t hour) { return hour < GO_INSIDE_TIME_END || hour >= GO_INSIDE_TIME_START; }
};
