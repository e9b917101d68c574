#pragma once

#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

namespace BrindleMark::NPC::Dialogue {

class DialogueBubble;

// An object that answers a use with a bubble instead of a conversation, while the player stands
// in its area. Content fields: those of the base, "dialogueBubble" (path).
class DialogueBubbleInteractable : public ItemInteractableWithTriggerSensor {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Interact() override;

    engine::Ref<DialogueBubble> dialogueBubble;
};

}  // namespace BrindleMark::NPC::Dialogue
