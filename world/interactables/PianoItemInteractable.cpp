/*
 * Opens the piano menu and links it to this piano. The request comes first: if there is no state
 * machine to take it, the use ends with no link and no rumble. After that the state machine's
 * piano menu is given to the piano; with no piano found, the menu is still requested.
 */
#include "world/interactables/PianoItemInteractable.h"

#include "menus/states/MenuLocator.h"
#include "menus/states/PianoMenuState.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/instruments/Piano.h"
#include "world/interactables/InteractableServices.h"

void PianoItemInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("piano", piano);
}

void PianoItemInteractable::Start() {
    if (!piano) piano = GetComponentInParent<Piano>();
}

void PianoItemInteractable::Interact() {
    if (!IconShown()) return;
    if (!interactables::RequestMenu(BrindleMark::Menu::Menu::Piano)) return;
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    if (piano && engine::IsAlive(locator) && locator->MenuStateMachine())
        piano->SetPianoUI(locator->MenuStateMachine()->pianoMenu());
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(PianoItemInteractable)
