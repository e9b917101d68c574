/*
 * Gives the player an amount of one item. Content supplies the item's name, which ItemDefinition
 * resolves in the registry at each use, both for the displayed name and for the handing over.
 */
#include "story/quests/rewards/QuestRewardItems.h"

#include <string>

#include "core/constants/Constants.h"
#include "core/quests/QuestKinds.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"

namespace BrindleMark::Quest {

HOLLOWMERE_REGISTER_QUEST_REWARD(QuestRewardItems)

void QuestRewardItems::ReadFields(const engine::ConfigNode& node) {
    itemDefinition = node.String("itemDefinition");
    amount = node.Int("amount");
}

const engine::InvItemDefinition* QuestRewardItems::ItemDefinition() const {
    // Null for an unset name, and callers must check for it.
    return itemDefinition.empty() ? nullptr : engine::InvRegistry::GetItemDefinition(itemDefinition);
}

std::string QuestRewardItems::GetRewardName() {
    const engine::InvItemDefinition* definition = ItemDefinition();
    // Keeps display code working with a visible placeholder when the item can't be resolved.
    if (!definition) return "NULL";
    return TextCatalog::Manager::GetText(Constants::GetInventoryItemNameIDForLocalisationService(definition->name()));
}

std::string QuestRewardItems::GetRewardAmountText() {
    return std::to_string(amount);
}

void QuestRewardItems::GiveReward() {
    const engine::InvItemDefinition* definition = ItemDefinition();
    Player* player = Player::Instance();
    // Both are checked before anything is given, so a failed reward changes nothing and leaves a
    // log line.
    if (!definition || !player) {
        engine::Log::Error("The item reward \"" + itemDefinition + "\" has no item or no player to give it to");
        return;
    }
    player->AddToInventoryOneByOne(*definition, amount);
}

}  // namespace BrindleMark::Quest
