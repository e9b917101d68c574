/*
 * Fills one reward row with texts that the reward itself supplies. Init skips a label without a
 * reference, so a row can show the name alone or the amount alone.
 */
#include "menus/quests/QuestUIReward.h"

#include "core/quests/QuestReward.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Quest::UI {

void QuestUIReward::Configure(const engine::ConfigNode& fields) {
    fields.Reference("rewardName", rewardName);
    fields.Reference("rewardCount", rewardCount);
}

void QuestUIReward::Init(QuestReward& reward) {
    if (rewardName) rewardName->SetText(reward.GetRewardName());
    if (rewardCount) rewardCount->SetText(reward.GetRewardAmountText());
}

HOLLOWMERE_REGISTER_COMPONENT(QuestUIReward)

}  // namespace BrindleMark::Quest::UI
