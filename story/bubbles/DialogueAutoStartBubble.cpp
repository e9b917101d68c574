/*
 * Makes the referenced bubble show a speech when a collider whose object carries the Player tag
 * enters; other colliders are ignored.
 */
#include "story/bubbles/DialogueAutoStartBubble.h"

#include <string>

#include "core/constants/Tags.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "story/bubbles/DialogueBubble.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueAutoStartBubble::Configure(const engine::ConfigNode& fields) {
    fields.Reference("dialogueBubble", dialogueBubble);
}

void DialogueAutoStartBubble::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(std::string(Tags::Player))) return;
    // Looked up at each entry, and a reference that yields null is passed over. Show ignores calls
    // while a bubble is up.
    if (DialogueBubble* bubble = dialogueBubble.get()) bubble->Show();
}

HOLLOWMERE_REGISTER_COMPONENT(DialogueAutoStartBubble)

}  // namespace BrindleMark::NPC::Dialogue
