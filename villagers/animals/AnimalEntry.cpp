#include "villagers/animals/AnimalEntry.h"

#include "platform/engine/Content.h"

HOLLOWMERE_REGISTER_COMPONENT(AnimalEntry)
