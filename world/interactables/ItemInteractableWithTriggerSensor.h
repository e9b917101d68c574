#pragma once

#include "core/utils/ITriggerListener.h"
#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractable.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace BrindleMark::Utils {
class TriggerSensor;
}

// An interactable with a trigger area that reports the player: inside it the interact icon
// shows and the player's register holds it; most uses act only while the icon shows, since a
// mouse click reaches objects from afar.
// Content fields: "playerTriggerSensor" (path of the TriggerSensor, else the first one on this
// object or its children), "iconInteractable" (path of the icon object),
// "showOnlyWhenJoystickControl" (bool).
class ItemInteractableWithTriggerSensor : public ItemInteractable, public BrindleMark::Utils::ITriggerListener {
public:
    engine::Ref<BrindleMark::Utils::TriggerSensor> playerTriggerSensor;
    engine::Ref<engine::GameObject> iconInteractable;
    bool showOnlyWhenJoystickControl = false;
    bool inTrigger = false;

    engine::SpriteRenderer* IconSpriteRenderer();
    // Whether the icon object is shown now (the guard of most uses).
    bool IconShown() const;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

protected:
    // Shows the icon (unless it is gamepad-only and no gamepad is in use) and registers.
    void ShowIconAndRegister();
    void ShowIcon();
    void HideIconAndUnregister();

private:
    engine::Ref<engine::SpriteRenderer> iconSpriteRenderer_;
};
