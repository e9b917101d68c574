#pragma once

#include <memory>
#include <string>

namespace engine {
class ConfigNode;
}

class NPC_Data;

namespace BrindleMark::Quest {
class Quest;
}

namespace BrindleMark::Predicates {

// The quest a condition names under key (an asset name under "Quests/"); null (logged) when the
// name is empty or no quest has it.
std::shared_ptr<Quest::Quest> ReadQuest(const engine::ConfigNode& node, const std::string& key,
                                        const std::string& where);
// The id a condition asks about; empty for a missing quest, which no book holds.
std::string QuestId(const std::shared_ptr<Quest::Quest>& quest);

// The villager a condition names under key (a name under "Data/Villagers/"); null (logged) when
// the name is empty or no villager has it.
std::shared_ptr<NPC_Data> ReadVillager(const engine::ConfigNode& node, const std::string& key,
                                       const std::string& where);
// The name conditions ask the villager registry about; empty for a missing villager, whom the
// registry does not know.
std::string VillagerName(const std::shared_ptr<NPC_Data>& npc);

}  // namespace BrindleMark::Predicates
