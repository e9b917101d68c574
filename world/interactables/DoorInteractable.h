#pragma once

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

class DoorBuildableItem;

// Opens or closes a gate in a fence. Content fields: those of the base, "door" (path; else the
// first DoorBuildableItem on the object or above it).
class DoorInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<DoorBuildableItem> door;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Interact() override;
};
