/*
 * Toggles a door while the interact icon shows; without a door the use does nothing, not even the
 * rumble. Start looks for a door only when Configure left the reference null.
 */
#include "world/interactables/DoorInteractable.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/buildables/kinds/DoorBuildableItem.h"

void DoorInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("door", door);
}

void DoorInteractable::Start() {
    if (!door) door = GetComponentInParent<DoorBuildableItem>();
}

void DoorInteractable::Interact() {
    if (!IconShown() || !door) return;
    door->SetIsOpened(!door->IsOpened());
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(DoorInteractable)
