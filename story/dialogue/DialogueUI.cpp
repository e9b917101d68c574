#include "story/dialogue/DialogueUI.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "player/Player.h"
#include "story/dialogue/PlayerConversant.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("playerConversant", playerConversant);
}

PlayerConversant* DialogueUI::Conversant() {
    if (!playerConversant)
        if (Player* player = Player::Instance()) playerConversant = player->GetComponent<PlayerConversant>();
    return playerConversant.get();
}

bool DialogueUI::NodeAllowsToBreak() {
    const PlayerConversant* conversant = Conversant();
    return conversant && conversant->CurrentDialogueNodeAllowToBreak();
}

HOLLOWMERE_REGISTER_COMPONENT(DialogueUI)

}  // namespace BrindleMark::NPC::Dialogue
