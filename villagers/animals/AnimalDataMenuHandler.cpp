#include "villagers/animals/AnimalDataMenuHandler.h"

#include "platform/engine/Content.h"
#include "villagers/animals/AnimalEntry.h"

void AnimalDataMenuHandler::SetAnimalData(AnimalEntry& animalEntry) {
    animalEntry_ = &animalEntry;
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalDataMenuHandler)
