/*
 * Answers a use by showing the referenced bubble and vibrating, but only while IconShown holds.
 */
#include "story/bubbles/DialogueBubbleInteractable.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "story/bubbles/DialogueBubble.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueBubbleInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("dialogueBubble", dialogueBubble);
}

void DialogueBubbleInteractable::Interact() {
    if (!IconShown()) return;
    if (DialogueBubble* bubble = dialogueBubble.get()) bubble->Show();
    // Runs even when the reference yields no bubble or one is already up, since Show returns no
    // result to test.
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(DialogueBubbleInteractable)

}  // namespace BrindleMark::NPC::Dialogue
