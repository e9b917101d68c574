/*
 * Flips the lamp's state while the interact icon shows. The on or off state is read from the
 * LightInfoSaver on each use, so this object holds no copy that could go stale.
 */
#include "world/interactables/LightInteractable.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/buildables/savers/LightInfoSaver.h"

void LightInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("lightInfo", lightInfo);
}

void LightInteractable::Start() {
    if (!lightInfo) lightInfo = GetComponentInParent<LightInfoSaver>();
}

void LightInteractable::Interact() {
    if (!IconShown() || !lightInfo) return;
    lightInfo->SetLight(!lightInfo->IsOn());
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(LightInteractable)
