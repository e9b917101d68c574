/*
 * Keeps only the text key when the fields are read and looks the words up at each request for the
 * name; amount and payment stay empty.
 */
#include "story/quests/rewards/QuestRewardJustText.h"

#include "core/quests/QuestKinds.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"

namespace BrindleMark::Quest {

HOLLOWMERE_REGISTER_QUEST_REWARD(QuestRewardJustText)

void QuestRewardJustText::ReadFields(const engine::ConfigNode& node) {
    rewardText = node.String("rewardText");
}

std::string QuestRewardJustText::GetRewardName() {
    return TextCatalog::Manager::GetText(rewardText);
}

}  // namespace BrindleMark::Quest
