#pragma once

#include <string>

namespace engine {
class ConfigNode;
}

namespace BrindleMark::Quest {

// What a finished quest pays, once; the diary shows its name and amount.
// Content: {"kind": "<type>", ...the kind's own fields}
class QuestReward {
public:
    virtual ~QuestReward() = default;

    virtual std::string GetRewardName() = 0;
    virtual std::string GetRewardAmountText() = 0;
    virtual void GiveReward() = 0;

    void Read(const engine::ConfigNode& node) { ReadFields(node); }

protected:
    virtual void ReadFields(const engine::ConfigNode&) {}
};

}  // namespace BrindleMark::Quest
