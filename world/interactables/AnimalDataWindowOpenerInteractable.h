#pragma once

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

class Animal;
class AnimalEntry;

// Opens an animal's data window; a click reaches it from any distance, and its icon shows
// only to gamepad players; it plays the kind's interaction sound for the animal's sex.
// Content fields: those of the base, "animal" (path; else the first Animal on this object or
// above it).
class AnimalDataWindowOpenerInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<Animal> animal;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void Interact() override;
};
