/*
 * Opens a villager's upgrade panel: each Open looks up the panel opener again on the same object,
 * opens the panel, then requests the upgrade menu and a vibration.
 */
#include "villagers/shops/NPCUpgradesToItems.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvMenuOpener.h"
#include "world/interactables/InteractableServices.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCUpgradesToItems)

void NPCUpgradesToItems::Initialize() {
    panelMenuOpener = GetComponent<engine::InvMenuOpener>();
}

void NPCUpgradesToItems::Open() {
    Initialize();
    // Leaving here means that neither the menu request nor the vibration happens without a panel.
    if (!panelMenuOpener) {
        engine::Log::Error("NPCUpgradesToItems on " + gameObject().name() + " has no panel opener");
        return;
    }
    panelMenuOpener->Open();
    interactables::RequestMenu(Menu::Menu::Upgrade);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

}  // namespace BrindleMark::NPC
