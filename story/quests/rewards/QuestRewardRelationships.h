#pragma once

#include <cstdint>
#include <memory>

#include "core/quests/QuestReward.h"

class NPC_Data;

namespace BrindleMark::Quest {

// A change of one villager's relationship, kept within 0..100 and announced by the registry.
// Content fields: "npc" (a name under "Data/Villagers/"), "changeRelationshipsValue" (may be negative).
class QuestRewardRelationships : public QuestReward {
public:
    // "NULL" without a villager.
    std::string GetRewardName() override;
    std::string GetRewardAmountText() override;
    void GiveReward() override;

    std::shared_ptr<NPC_Data> npc;
    int32_t changeRelationshipsValue = 0;

protected:
    void ReadFields(const engine::ConfigNode& node) override;
};

}  // namespace BrindleMark::Quest
