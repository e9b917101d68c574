#pragma once

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

namespace engine {
class SortingGroup;
}

// A seat usable from all four sides; the player starts on its down side.
// Content fields: those of the trigger-area base, "sittingItemSortingGroup" (path; else the
// one on this object or above it), "sittingPivotLeft", "sittingPivotRight", "sittingPivotUp",
// "sittingPivotDown" (paths; all four are expected).
class PlayerSittingInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<engine::SortingGroup> sittingItemSortingGroup;
    engine::Ref<engine::GameObject> sittingPivotLeft, sittingPivotRight, sittingPivotUp, sittingPivotDown;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void Interact() override;
    void PlayerStoppedSitting();

private:
    bool occupied_ = false;
};
