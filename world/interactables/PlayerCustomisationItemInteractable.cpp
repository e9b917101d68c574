/*
 * Interacting asks for the character customisation menu and then sets off a vibration; while
 * IconShown() is false it does neither.
 */
#include "world/interactables/PlayerCustomisationItemInteractable.h"

#include "platform/engine/Content.h"
#include "world/interactables/InteractableServices.h"

void PlayerCustomisationItemInteractable::Interact() {
    if (!IconShown()) return;
    interactables::RequestMenu(BrindleMark::Menu::Menu::PlayerCustomisation);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerCustomisationItemInteractable)
