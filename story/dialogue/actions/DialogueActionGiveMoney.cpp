/*
 * Reads three coin counts from content and pays them to the player when the action runs.
 */
#include "story/dialogue/actions/DialogueActionGiveMoney.h"

#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "player/Player.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionGiveMoney::Read(const engine::ConfigNode& fields, const std::string&) {
    gold = fields.Int("gold");
    silver = fields.Int("silver");
    bronze = fields.Int("bronze");
}

void DialogueActionGiveMoney::Execute(const DialogueNode*) const {
    // The coins go over as three counts, not as one sum. The text is fetched at each payment;
    // without a player nothing happens.
    if (Player* player = Player::Instance())
        player->GiveMoney(gold, silver, bronze, TextCatalog::Manager::GetText(WordIDs::QuestReward_Coins));
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionGiveMoney)

}  // namespace BrindleMark::NPC::Dialogue
