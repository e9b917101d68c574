#pragma once

#include <string>

#include "core/types/Sex.h"
#include "core/utils/Singleton.h"

// The character's look as the player chose it.
struct PlayerCustomisation {
    // Empty until the player named the character.
    std::string name;
    Sex sex = Sex::Any;

    bool operator==(const PlayerCustomisation&) const = default;
};

// Keeps the chosen look of the character.
class PlayerCustomisationSaver : public BrindleMark::Utils::Singleton<PlayerCustomisationSaver> {
public:
    PlayerCustomisation saveCustomisation;

    // Back to the look of a new game: no name, no sex chosen.
    void DefaultCustomisation();

    void Awake() override { Singleton::Awake(); }
};
