#pragma once

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

class Piano;

// Opens the piano screen of a placed piano. Content fields: those of the base, "piano" (path;
// else the first Piano on this object or above it).
class PianoItemInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<Piano> piano;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Interact() override;
};
