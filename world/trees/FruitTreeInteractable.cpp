/*
 * Shows and hides the pick icon of a fruit tree and turns the player's action into a pick on that
 * tree. Init must have supplied the tree, or Interact does nothing. The inTrigger flag links the
 * sensor callback with OnEnable and OnDisable.
 */
#include "world/trees/FruitTreeInteractable.h"

#include "core/utils/TriggerSensor.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/trees/TreeObject.h"

void FruitTreeInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("spawnPosition", spawnPosition);
    // The base's own field wins; "sensor" is read only when that left nothing set.
    if (!playerTriggerSensor) fields.Reference("sensor", playerTriggerSensor);
}

void FruitTreeInteractable::Awake() {
    ItemInteractableWithTriggerSensor::Awake();
    showOnlyWhenJoystickControl = true;
}

void FruitTreeInteractable::OnEnable() {
    if (inTrigger) ShowIconAndRegister();
}

void FruitTreeInteractable::OnDisable() {
    if (inTrigger) HideIconAndUnregister();
}

void FruitTreeInteractable::Init(TreeObject* tree) {
    fruitTree = tree;
}

void FruitTreeInteractable::Interact() {
    if (!enabled() || !inTrigger || !fruitTree) return;
    const engine::Vector3 at = spawnPosition ? spawnPosition->transform().position() : transform().position();
    fruitTree->PlayerClickedOnFruits(at);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

void FruitTreeInteractable::OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& sensor,
                                                   engine::Collider2D& collider) {
    if (enabled()) {
        ItemInteractableWithTriggerSensor::OnSensorTriggerEnter2D(sensor, collider);
        return;
    }
    // An entry while disabled is only recorded; OnEnable reads the flag later and shows the icon
    // then.
    inTrigger = true;
}

HOLLOWMERE_REGISTER_COMPONENT(FruitTreeInteractable)
