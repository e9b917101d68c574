#pragma once

#include <cstdint>

#include "core/quests/QuestReward.h"

namespace engine {
class InvItemDefinition;
}

namespace BrindleMark::Quest {

// Items for the player: into the inventory when all of them fit, else dropped whole at the player.
// Content fields: "itemDefinition" (an item's name, looked up when used), "amount".
class QuestRewardItems : public QuestReward {
public:
    // "NULL" without a definition.
    std::string GetRewardName() override;
    std::string GetRewardAmountText() override;
    void GiveReward() override;

    // None when no item of that name is in the database.
    const engine::InvItemDefinition* ItemDefinition() const;

    std::string itemDefinition;
    int32_t amount = 0;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
};

}  // namespace BrindleMark::Quest
