#pragma once

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

namespace engine {
class InvMenuOpener;
}

// The place that opens the upgrade menu. Content fields: those of the base.
class UpgradeItemInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<engine::InvMenuOpener> panelMenuOpener;

    void Start() override;
    void Interact() override;
};
