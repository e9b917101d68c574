#pragma once

#include "core/quests/QuestReward.h"

namespace BrindleMark::Quest {

// A reward told in words only. Content fields: "rewardText" (a text key).
class QuestRewardJustText : public QuestReward {
public:
    std::string GetRewardName() override;
    std::string GetRewardAmountText() override { return {}; }
    void GiveReward() override {}

    std::string rewardText;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
};

}  // namespace BrindleMark::Quest
