#pragma once

#include "world/interactables/ItemInteractableWithTriggerSensor.h"

// The place that opens character customisation. Content fields: those of the base.
class PlayerCustomisationItemInteractable : public ItemInteractableWithTriggerSensor {
public:
    void Interact() override;
};
