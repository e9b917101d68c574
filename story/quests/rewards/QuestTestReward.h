#pragma once

#include "core/quests/QuestReward.h"

namespace BrindleMark::Quest {

// Pays nothing; says in the log that it was paid.
class QuestTestReward : public QuestReward {
public:
    std::string GetRewardName() override { return "Test reward"; }
    std::string GetRewardAmountText() override { return "0"; }
    void GiveReward() override;
};

}  // namespace BrindleMark::Quest
