#include "story/dialogue/PlayerConversant.h"

#include "platform/engine/Content.h"
#include "story/dialogue/Dialogue.h"

namespace BrindleMark::NPC::Dialogue {

void PlayerConversant::StartDialogue(const Dialogue* newDialogue) {
    currentDialogue_ = newDialogue;
    inDialogue_ = true;
    OnConversationStarted.Raise();
    OnConversationUpdated.Raise();
}

void PlayerConversant::Quit() {
    if (!inDialogue_ && !currentDialogue_) return;
    const Dialogue* ended = currentDialogue_;
    currentDialogue_ = nullptr;
    currentNode_ = nullptr;
    inDialogue_ = false;
    OnConversationUpdated.Raise();
    OnConversationEnded.Raise(ended);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerConversant)

}  // namespace BrindleMark::NPC::Dialogue
