#pragma once

#include <memory>
#include <string>

namespace engine {
class ConfigNode;
}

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

}  // namespace BrindleMark::Predicates
