#pragma once

#include <cstdint>

#include "core/quests/QuestReward.h"

namespace BrindleMark::Quest {

// Coins added to the player's money, with the reward line in the messages.
// Content fields: "gold", "silver", "bronze".
class QuestRewardCoins : public QuestReward {
public:
    std::string GetRewardName() override;
    // "1g 50s 0b".
    std::string GetRewardAmountText() override;
    void GiveReward() override;

    int32_t gold = 0;
    int32_t silver = 0;
    int32_t bronze = 0;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
};

}  // namespace BrindleMark::Quest
