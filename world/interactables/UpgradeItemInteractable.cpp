#include "world/interactables/UpgradeItemInteractable.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvMenuOpener.h"
#include "world/interactables/InteractableServices.h"

void UpgradeItemInteractable::Start() {
    panelMenuOpener = GetComponent<engine::InvMenuOpener>();
}

void UpgradeItemInteractable::Interact() {
    if (!IconShown()) return;
    if (panelMenuOpener) panelMenuOpener->Open();
    interactables::RequestMenu(BrindleMark::Menu::Menu::Upgrade);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(UpgradeItemInteractable)
