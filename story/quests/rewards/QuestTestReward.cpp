/*
 * Writes one line to the log when the reward is given and changes nothing else.
 */
#include "story/quests/rewards/QuestTestReward.h"

#include "core/quests/QuestKinds.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Quest {

HOLLOWMERE_REGISTER_QUEST_REWARD(QuestTestReward)

void QuestTestReward::GiveReward() {
    engine::Log::Info("Giving reward");
}

}  // namespace BrindleMark::Quest
