#pragma once

#include "platform/engine/Component.h"
#include "world/interactables/IItemInteractable.h"

// Base of every world object the player uses with the interact button.
class ItemInteractable : public engine::Component, public IItemInteractable {
public:
    static constexpr float kVibrationLevel = 0.5f;
    static constexpr float kVibrationSeconds = 0.1f;

    void Interact() override = 0;
    // Rumbles the gamepad through the player's input (nothing without a gamepad or a player).
    void SetVibration(float motorLevel, float duration);
};
