#pragma once

#include "core/audio/SoundName.h"
#include "core/scenes/SceneName.h"
#include "platform/engine/Math.h"
#include "villagers/animals/AnimalKinds.h"

// One kind of animal house: its interior and the cells where animals pass its door.
struct AnimalHouseInfo {
    SceneName homeScene = SceneName::Building_Coop;
    // The interior cell where animals enter and leave.
    engine::Vector2Int exitFromInsideOfBuildingTile{};
    // From the house's cell to the outdoor cell in front of its animal door.
    engine::Vector2Int exitFromOutsideOfBuildingTile{0, -1};
};

// The data of one species.
class AnimalInfo {
public:
    static constexpr int MAX_MOOD = 10;

    AnimalType type = AnimalType::Chicken;
    AnimalHouseInfo houseInfo;
    SoundName interactionSoundMale = SoundName::None;
    SoundName interactionSoundFemale = SoundName::None;

    // The male sound for Male, the female one for any other value.
    SoundName GetInteractionSound(Sex sex) const {
        return sex == Sex::Male ? interactionSoundMale : interactionSoundFemale;
    }
};
