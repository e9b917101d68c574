#pragma once

#include <string>

namespace BrindleMark::Quest {

// What a finished quest pays, once; the diary shows its name and amount.
class QuestReward {
public:
    virtual ~QuestReward() = default;

    virtual std::string GetRewardName() = 0;
    virtual std::string GetRewardAmountText() = 0;
    virtual void GiveReward() = 0;
};

}  // namespace BrindleMark::Quest
