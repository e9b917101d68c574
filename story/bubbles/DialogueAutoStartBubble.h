#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Dialogue {

class DialogueBubble;

// Shows its bubble when the player walks into the trigger area on its object; leaving does
// nothing. Content field: "dialogueBubble" (path).
class DialogueAutoStartBubble : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Ref<DialogueBubble> dialogueBubble;
};

}  // namespace BrindleMark::NPC::Dialogue
