/*
 * Pays the player coins in three denominations read from content. The same translated reward name
 * serves for display and for the payment itself.
 */
#include "story/quests/rewards/QuestRewardCoins.h"

#include <string>

#include "core/quests/QuestKinds.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "player/Player.h"

namespace BrindleMark::Quest {

HOLLOWMERE_REGISTER_QUEST_REWARD(QuestRewardCoins)

void QuestRewardCoins::ReadFields(const engine::ConfigNode& node) {
    gold = node.Int("gold");
    silver = node.Int("silver");
    bronze = node.Int("bronze");
}

std::string QuestRewardCoins::GetRewardName() {
    return TextCatalog::Manager::GetText(WordIDs::QuestReward_Coins);
}

std::string QuestRewardCoins::GetRewardAmountText() {
    // Zero parts are printed and nothing is carried over: 0, 150 and 5 give "0g 150s 5b".
    return std::to_string(gold) + "g " + std::to_string(silver) + "s " + std::to_string(bronze) + "b";
}

void QuestRewardCoins::GiveReward() {
    // Without a player the reward is logged and dropped, not kept for later.
    if (Player* player = Player::Instance())
        player->GiveMoney(gold, silver, bronze, GetRewardName());
    else
        engine::Log::Error("A coin reward found no player to pay");
}

}  // namespace BrindleMark::Quest
