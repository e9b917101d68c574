#pragma once

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

class TreeObject;

// The area around a fruit tree in which the player picks its fruit. Its icon shows only under
// gamepad control; the mouse and touch pick through the tree itself.
// Content fields: those of the trigger-area base, "spawnPosition" (where picked fruit drops),
// "sensor" (the trigger sensor's object; the same as "playerTriggerSensor").
class FruitTreeInteractable : public ItemInteractableWithTriggerSensor {
public:
    engine::Ref<engine::GameObject> spawnPosition;
    engine::Ref<TreeObject> fruitTree;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    // A tree without fruit switches its area off: the player's register lets it go and the icon
    // hides until fruit grows again with the player still inside.
    void OnEnable() override;
    void OnDisable() override;

    void Init(TreeObject* tree);
    // Picks the fruit while the player stands inside the area, and rumbles the gamepad.
    void Interact() override;
    bool PlayerInside() const { return inTrigger; }

    void OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
};
