#pragma once

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

class LightInfoSaver;

// Switches a lamp on or off. Content fields: those of the base, "lightInfo" (path; else the
// first LightInfoSaver on the object or above it).
class LightInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<LightInfoSaver> lightInfo;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Interact() override;
};
