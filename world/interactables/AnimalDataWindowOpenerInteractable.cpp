/*
 * Shows an animal's record in the data menu and plays its interaction sound. Interact requests the
 * menu first, then finds it through the menu locator and hands it the entry.
 */
#include "world/interactables/AnimalDataWindowOpenerInteractable.h"

#include "core/audio/AudioManager.h"
#include "menus/states/AnimalDataMenuState.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "world/interactables/InteractableServices.h"

void AnimalDataWindowOpenerInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("animal", animal);
}

void AnimalDataWindowOpenerInteractable::Awake() {
    ItemInteractableWithTriggerSensor::Awake();
    // Set after the base's Awake, so this value stands whatever the base assigns there.
    showOnlyWhenJoystickControl = true;
}

void AnimalDataWindowOpenerInteractable::Start() {
    // The parent search is only a fallback; an animal named in the content fields is kept.
    if (!animal) animal = GetComponentInParent<Animal>();
}

void AnimalDataWindowOpenerInteractable::Interact() {
    interactables::RequestMenu(BrindleMark::Menu::Menu::AnimalData);
    AnimalEntry* entry = animal ? animal->animalEntry.get() : nullptr;
    if (!entry) {
        engine::Log::Error("AnimalDataWindowOpenerInteractable: " + gameObject().name() + " has no animal record");
        return;
    }
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    if (auto* menu = engine::IsAlive(locator) ? locator->AnimalDataMenu() : nullptr)
        menu->SetAnimalData(*entry);
    else
        engine::Log::Error("No animal data menu to show " + gameObject().name() + "'s record");
    // The sound does not depend on the menu: it plays even when no menu was found, as long as the
    // audio manager is alive and the entry has its animal info.
    if (auto* audio = AudioManager::Instance(); engine::IsAlive(audio) && entry->animalInfo)
        audio->PlaySound(entry->animalInfo->GetInteractionSound(entry->record.sex));
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalDataWindowOpenerInteractable)
