#pragma once

#include <vector>

#include "core/events/Event.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "world/buildables/IRotatableInteractableItem.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

namespace engine {
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

// A rotatable chair: the player sits on the pivot of the side it faces.
// Content fields: those of the trigger-area base, "sittingItemSortingGroup", "spriteRenderers"
// (paths), "sittingPivotLeft", "sittingPivotRight", "sittingPivotUp", "sittingPivotDown"
// (paths), "downRotationSprites", "leftRotationSprites", "upRotationSprites",
// "rightRotationSprites" (sprite paths, one per sprite renderer), "rotationDirection".
class PlayerSittingOnChairInteractable : public ItemInteractableWithTriggerSensor, public IRotatableInteractableItem {
public:
    engine::Ref<engine::SortingGroup> sittingItemSortingGroup;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    engine::Ref<engine::GameObject> sittingPivotLeft, sittingPivotRight, sittingPivotUp, sittingPivotDown;
    std::vector<engine::SpriteRef> downRotationSprites, leftRotationSprites, upRotationSprites, rightRotationSprites;

    // Raised when the player sat down on it.
    Event<> SatOnChair;

    Direction RotationDirection() const override { return rotationDirection; }
    void SetRotationDirection(Direction direction) override;
    void SetSprite(Direction dir);

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void Interact() override;
    void PlayerStoppedSitting();

private:
    Direction rotationDirection = Direction::Down;
    bool occupied_ = false;
};
