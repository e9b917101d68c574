/*
 * Reads a price in three coins and charges it as one Bronze sum when the action runs.
 */
#include "story/dialogue/actions/DialogueActionGetMoney.h"

#include "platform/engine/ConfigNode.h"
#include "player/Player.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionGetMoney::Read(const engine::ConfigNode& fields, const std::string&) {
    gold = fields.Int("gold");
    silver = fields.Int("silver");
    bronze = fields.Int("bronze");
}

int DialogueActionGetMoney::TotalBronze() const {
    // 1 Gold, 2 Silver and 3 Bronze give 3 + 200 + 10000 = 10203.
    return bronze + silver * 100 + gold * 10000;
}

void DialogueActionGetMoney::Execute(const DialogueNode*) const {
    Player* player = Player::Instance();
    if (!player) return;
    const int total = TotalBronze();
    // Tested first, so the player never pays a part of the price.
    if (player->HasMoney(total)) player->GetMoney(total);
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionGetMoney)

}  // namespace BrindleMark::NPC::Dialogue
