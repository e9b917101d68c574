#pragma once

#include "platform/engine/Object.h"
#include "villagers/animals/AnimalInfo.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

class Animal;
class AnimalEntry;

// Opens an animal's data window; a click reaches it from any distance, and its icon shows
// only to gamepad players. Content fields: those of the base, "animal" (path; else the first
// Animal on this object or above it), "interactionSoundMale", "interactionSoundFemale" (the
// species' sounds, SoundName members).
class AnimalDataWindowOpenerInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<Animal> animal;
    AnimalInfo animalInfo;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void Interact() override;
};
