/*
 * Turns the trigger sensor's enter and exit reports into an icon and an entry in the player's
 * register. Awake hands this object to the sensor as its listener, together with the player's tag.
 * Derived classes such as the door test IconShown before acting, so without an icon object they
 * cannot be used.
 */
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

#include "core/utils/TriggerSensor.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "world/interactables/InteractableServices.h"

using BrindleMark::Utils::TriggerSensor;

void ItemInteractableWithTriggerSensor::Configure(const engine::ConfigNode& fields) {
    fields.Reference("playerTriggerSensor", playerTriggerSensor);
    fields.Reference("iconInteractable", iconInteractable);
    showOnlyWhenJoystickControl = fields.Bool("showOnlyWhenJoystickControl", showOnlyWhenJoystickControl);
}

void ItemInteractableWithTriggerSensor::Awake() {
    if (!playerTriggerSensor) playerTriggerSensor = GetComponentInChildren<TriggerSensor>(true);
    if (playerTriggerSensor)
        playerTriggerSensor->Init(this, interactables::kPlayerTag);
    else
        engine::Log::Error(gameObject().name() + " has no trigger sensor, so the player can never use it");
}

// The renderer is looked up on first need and kept; a failed lookup is tried again on the next
// call.
engine::SpriteRenderer* ItemInteractableWithTriggerSensor::IconSpriteRenderer() {
    if (!iconSpriteRenderer_ && iconInteractable)
        iconSpriteRenderer_ = iconInteractable->GetComponentInChildren<engine::SpriteRenderer>(true);
    return iconSpriteRenderer_.get();
}

bool ItemInteractableWithTriggerSensor::IconShown() const {
    return iconInteractable && iconInteractable->activeSelf();
}

void ItemInteractableWithTriggerSensor::OnSensorTriggerEnter2D(TriggerSensor&, engine::Collider2D&) {
    inTrigger = true;
    ShowIconAndRegister();
}

void ItemInteractableWithTriggerSensor::OnSensorTriggerExit2D(TriggerSensor&, engine::Collider2D&) {
    inTrigger = false;
    HideIconAndUnregister();
}

// Registration does not depend on the icon: with a gamepad-only icon and no gamepad in use the
// object is still registered, and the IconShown guard is what stops its use.
void ItemInteractableWithTriggerSensor::ShowIconAndRegister() {
    ShowIcon();
    interactables::RegisterWithPlayer(*this);
}

void ItemInteractableWithTriggerSensor::ShowIcon() {
    // The controller is checked only here, so switching device inside the area changes nothing
    // until this runs again.
    if (showOnlyWhenJoystickControl && !interactables::GamepadInUse()) return;
    if (auto* renderer = IconSpriteRenderer()) {
        // Only the alpha is reset, so an icon left faded becomes visible and keeps its tint.
        engine::Color color = renderer->color();
        color.a = 1.0f;
        renderer->SetColor(color);
    }
    if (iconInteractable) iconInteractable->SetActive(true);
}

void ItemInteractableWithTriggerSensor::HideIconAndUnregister() {
    if (iconInteractable) iconInteractable->SetActive(false);
    interactables::UnregisterFromPlayer(*this);
}
