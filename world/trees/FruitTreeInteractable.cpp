#include "world/trees/FruitTreeInteractable.h"

#include "core/utils/TriggerSensor.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/trees/TreeObject.h"

void FruitTreeInteractable::Configure(const engine::ConfigNode& fields) {
    fields.Reference("spawnPosition", spawnPosition);
    fields.Reference("sensor", sensor);
}

void FruitTreeInteractable::Awake() {
    if (!sensor) sensor = GetComponent<BrindleMark::Utils::TriggerSensor>();
    if (sensor) sensor->Init(this, "Player");
    showOnlyWhenJoystickControl = true;
}

void FruitTreeInteractable::Init(TreeObject* tree) {
    fruitTree = tree;
}

void FruitTreeInteractable::Interact() {
    if (!enabled() || !playerInside_ || !fruitTree) return;
    const engine::Vector3 at = spawnPosition ? spawnPosition->transform().position() : transform().position();
    fruitTree->PlayerClickedOnFruits(at);
}

void FruitTreeInteractable::OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& /*sensor*/,
                                                   engine::Collider2D& /*collider*/) {
    playerInside_ = true;
}

void FruitTreeInteractable::OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor& /*sensor*/,
                                                  engine::Collider2D& /*collider*/) {
    playerInside_ = false;
}

HOLLOWMERE_REGISTER_COMPONENT(FruitTreeInteractable)
