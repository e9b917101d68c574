#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark::NPC::Dialogue {

// The one conversation runner on the player's object.
class PlayerConversant : public engine::Component {
public:
    bool InDialogue() const { return inDialogue_; }

protected:
    void SetInDialogue(bool inDialogue) { inDialogue_ = inDialogue; }

private:
    bool inDialogue_ = false;
};

}  // namespace BrindleMark::NPC::Dialogue
