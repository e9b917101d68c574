#include "villagers/animals/Animal.h"

#include "platform/engine/Content.h"
#include "world/time/TimeManager.h"

bool Animal::IsTimeToGoInside() {
    const TimeManager* time = TimeManager::Instance();
    return time && IsTimeToGoInside(time->TimeInfo().gameHour);
}

bool Animal::IsTimeToSleep() {
    const TimeManager* time = TimeManager::Instance();
    return time && IsTimeToSleep(time->TimeInfo().gameHour);
}

HOLLOWMERE_REGISTER_COMPONENT(Animal)
