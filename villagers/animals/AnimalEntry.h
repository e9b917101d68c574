#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "villagers/animals/AnimalRecordData.h"

class BuildingCoop;

// The live record of one farm animal in a loaded scene.
class AnimalEntry : public engine::Component {
public:
    AnimalRecordData record;
    // Its house, when the record came out of one in this scene.
    engine::Ref<BuildingCoop> building;
    // The house's interior key, kept so that the record still matches its house by key.
    std::string buildingKey;
};
