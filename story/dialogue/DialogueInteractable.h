#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

namespace BrindleMark::NPC {
class NPCMovement;
}

namespace BrindleMark::NPC::Dialogue {

class Dialogue;

// The world object, on a villager or a thing, through which the player starts a conversation.
// Content fields: those of the base, "dialogue" (the name of a dialogue under Data/Dialogues/).
// The villager who turns to the player is the NPCMovement of this object or its nearest parent
// that has one; a thing has none.
class DialogueInteractable : public ItemInteractableWithTriggerSensor {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    // Only while the icon shows: starts the conversation, opens the dialogue menu while the
    // conversation runs (one that ended at once opens nothing), turns the villager, rumbles.
    void Interact() override;

    std::shared_ptr<const Dialogue> dialogue;
    engine::Ref<NPCMovement> nPCMovement;
};

}  // namespace BrindleMark::NPC::Dialogue
