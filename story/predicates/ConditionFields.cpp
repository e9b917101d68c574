/*
 * Shared helpers that turn a quest name in content into a quest, and a quest into the id used as a
 * question parameter.
 */
#include "story/predicates/ConditionFields.h"

#include "core/quests/Quest.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Predicates {

std::shared_ptr<Quest::Quest> ReadQuest(const engine::ConfigNode& node, const std::string& key,
                                        const std::string& where) {
    const std::string name = node.String(key);
    if (name.empty()) {
        engine::Log::Error(where + ": the condition names no quest under \"" + key + "\"");
        return nullptr;
    }
    return Quest::Quest::Load(name);
}

// Accepts null, so conditions can build their parameters without testing whether the quest loaded.
std::string QuestId(const std::shared_ptr<Quest::Quest>& quest) {
    return quest ? quest->id : std::string();
}

}  // namespace BrindleMark::Predicates
