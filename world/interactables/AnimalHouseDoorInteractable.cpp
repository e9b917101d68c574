/*
 * Lets the player toggle a coop's door and keeps the door sprite in step with the building. The
 * building owns the open state: Interact only asks it to flip, and the sprite is changed in the
 * handler of its DoorStateChanged event.
 */
#include "world/interactables/AnimalHouseDoorInteractable.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "world/buildings/BuildingCoop.h"

void AnimalHouseDoorInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("animalBuilding", animalBuilding);
    if (fields.Has("doorOpened")) doorOpened = engine::Sprites::Find(fields.String("doorOpened"));
    if (fields.Has("doorClosed")) doorClosed = engine::Sprites::Find(fields.String("doorClosed"));
    fields.Reference("doorSpriteRenderer", doorSpriteRenderer);
}

void AnimalHouseDoorInteractable::Start() {
    if (!animalBuilding) animalBuilding = GetComponentInParent<BuildingCoop>();
    if (!animalBuilding) {
        engine::Log::Error("AnimalHouseDoorInteractable: " + gameObject().name() + " belongs to no coop");
        return;
    }
    animalBuilding->DoorStateChanged.Subscribe(this, &AnimalHouseDoorInteractable::AnimalBuilding_DoorStateChanged);
    listening_ = true;
    // The event reports only later changes, so the handler is called once by hand to show the
    // state the door already has.
    AnimalBuilding_DoorStateChanged(animalBuilding->OpenedDoor());
}

void AnimalHouseDoorInteractable::OnDestroy() {
    // Unsubscribes only if Start got as far as subscribing and the building still exists.
    if (listening_ && animalBuilding)
        animalBuilding->DoorStateChanged.Unsubscribe(this,
                                                     &AnimalHouseDoorInteractable::AnimalBuilding_DoorStateChanged);
    listening_ = false;
}

void AnimalHouseDoorInteractable::AnimalBuilding_DoorStateChanged(bool opened) {
    if (doorSpriteRenderer) doorSpriteRenderer->SetSprite(opened ? doorOpened : doorClosed);
}

void AnimalHouseDoorInteractable::Interact() {
    // Does nothing while the icon is hidden, so the door cannot be toggled then.
    if (!IconShown() || !animalBuilding) return;
    animalBuilding->SetOpenedDoor(!animalBuilding->OpenedDoor());
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalHouseDoorInteractable)
