#pragma once

#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

class BuildingCoop;

namespace engine {
class SpriteRenderer;
}

// The small door of a coop through which its animals go out. Content fields: those of the
// base, "animalBuilding" (path; else the first BuildingCoop on the object or above it),
// "doorOpened", "doorClosed" (sprites "Sheet/Sprite"), "doorSpriteRenderer" (path).
class AnimalHouseDoorInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<BuildingCoop> animalBuilding;
    engine::SpriteRef doorOpened, doorClosed;
    engine::Ref<engine::SpriteRenderer> doorSpriteRenderer;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;
    void Interact() override;

    void AnimalBuilding_DoorStateChanged(bool opened);

private:
    bool listening_ = false;
};
