/*
 * Keeps two separate registries, one of objective makers and one of reward makers, and builds
 * quest parts from content with them. Sources register their makers under a kind name; reading a
 * node looks that name up, makes an object and lets it read its own fields.
 */
#include "core/quests/QuestKinds.h"

#include <map>

#include "core/quests/QuestObjective.h"
#include "core/quests/QuestReward.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Quest {

namespace {

// A function-local static exists from its first use, so registration during static initialisation
// does not depend on the order of the sources.
std::map<std::string, QuestKinds::ObjectiveMaker>& Objectives() {
    static std::map<std::string, QuestKinds::ObjectiveMaker> makers;
    return makers;
}

std::map<std::string, QuestKinds::RewardMaker>& Rewards() {
    static std::map<std::string, QuestKinds::RewardMaker> makers;
    return makers;
}

}  // namespace

// False means the name was taken; the earlier maker then stays in force.
bool QuestKinds::RegisterObjective(const std::string& kind, ObjectiveMaker maker) {
    return Objectives().emplace(kind, std::move(maker)).second;
}

std::vector<std::string> QuestKinds::ObjectiveNames() {
    std::vector<std::string> names;
    // The names come out sorted because std::map iterates in key order.
    for (const auto& [kind, maker] : Objectives()) names.push_back(kind);
    return names;
}

bool QuestKinds::RegisterReward(const std::string& kind, RewardMaker maker) {
    return Rewards().emplace(kind, std::move(maker)).second;
}

std::shared_ptr<QuestObjective> QuestKinds::ReadObjective(const engine::ConfigNode& node, const std::string& where) {
    const std::string kind = node.String("kind");
    const auto it = Objectives().find(kind);
    if (it == Objectives().end()) {
        engine::Log::Error(where + ": no quest objective kind \"" + kind + "\"");
        return nullptr;
    }
    // Objectives carry run-time state, so a maker must return a new object on each call; a shared
    // one would mix the progress of two quests.
    std::shared_ptr<QuestObjective> objective = it->second();
    objective->Read(node);
    return objective;
}

std::shared_ptr<QuestReward> QuestKinds::ReadReward(const engine::ConfigNode& node, const std::string& where) {
    const std::string kind = node.String("kind");
    const auto it = Rewards().find(kind);
    // There is no fallback kind here, unlike conditions, which default to the plain one.
    if (it == Rewards().end()) {
        engine::Log::Error(where + ": no quest reward kind \"" + kind + "\"");
        return nullptr;
    }
    std::shared_ptr<QuestReward> reward = it->second();
    reward->Read(node);
    return reward;
}

}  // namespace BrindleMark::Quest
