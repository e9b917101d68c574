#pragma once

#include "core/utils/ITriggerListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Utils {
class TriggerSensor;
}

class TreeObject;

// The area around a fruit tree in which the player picks its fruit. Its icon shows only under
// gamepad control; the mouse and touch pick through the tree itself.
class FruitTreeInteractable : public engine::Component, public BrindleMark::Utils::ITriggerListener {
public:
    // "spawnPosition": where picked fruit drops; "sensor": the trigger sensor's object.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    engine::Ref<engine::GameObject> spawnPosition;
    engine::Ref<BrindleMark::Utils::TriggerSensor> sensor;
    engine::Ref<TreeObject> fruitTree;
    bool showOnlyWhenJoystickControl = true;

    void Init(TreeObject* tree);
    // Picks the fruit while the player stands inside the area.
    void Interact();
    bool PlayerInside() const { return playerInside_; }

    void OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

private:
    bool playerInside_ = false;
};
