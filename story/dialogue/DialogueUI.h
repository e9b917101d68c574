#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Dialogue {

class PlayerConversant;

// The dialogue panel. Content fields: "playerConversant" (else the player's own).
class DialogueUI : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;

    // A node is shown and either ends the conversation or lets the player walk away from it.
    bool NodeAllowsToBreak();
    PlayerConversant* Conversant();

    engine::Ref<PlayerConversant> playerConversant;
};

}  // namespace BrindleMark::NPC::Dialogue
