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

HOLLOWMERE_REGISTER_COMPONENT(PlayerConversant)

}  // namespace BrindleMark::NPC::Dialogue
