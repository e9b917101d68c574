/*
 * Connects a world object to the dialogue menu. Configure loads the dialogue, Start looks up the
 * villager's movement, and Interact hands the dialogue to the menu state, then asks for the menu
 * if the player's conversant reports a running conversation. The dialogue stays owned here through
 * a shared_ptr, while the menu state is given a raw pointer.
 */
#include "story/dialogue/DialogueInteractable.h"

#include "menus/states/DialogueMenuState.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/Player.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/PlayerConversant.h"
#include "villagers/npc/NPCMovement.h"
#include "world/interactables/InteractableServices.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    const std::string name = fields.String("dialogue");
    if (!name.empty()) dialogue = Dialogue::Load(name);
}

void DialogueInteractable::Start() {
    nPCMovement = GetComponentInParent<NPCMovement>();
    if (!dialogue) engine::Log::Error("DialogueInteractable: " + gameObject().name() + " has no dialogue to start");
}

void DialogueInteractable::Interact() {
    if (!IconShown() || !dialogue) return;
    auto* locator = Menu::MenuLocator::Instance();
    Menu::DialogueMenuState* menuState = locator ? locator->DialogueMenuState() : nullptr;
    if (!menuState) {
        engine::Log::Error("DialogueInteractable: no dialogue menu to talk in");
        return;
    }
    // This must come before the IsActive test below, which reads the state the conversation is in
    // once the dialogue has been handed over.
    menuState->SetDialogue(dialogue.get());
    const ::Player* player = ::Player::Instance();
    const PlayerConversant* conversant = player ? player->GetComponent<PlayerConversant>() : nullptr;
    // A dialogue none of whose opening lines holds has already ended: no empty menu opens.
    if (conversant && conversant->IsActive()) interactables::RequestMenu(Menu::Menu::Dialogue);
    // The turn and the rumble do not depend on the menu opening: a conversation that ended at once
    // still gets both.
    if (NPCMovement* movement = nPCMovement.get()) movement->TryToLookOnPlayer();
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(DialogueInteractable)

}  // namespace BrindleMark::NPC::Dialogue
