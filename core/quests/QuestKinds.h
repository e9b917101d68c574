#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ConfigNode;
}

namespace BrindleMark::Quest {

class QuestObjective;
class QuestReward;

// The objective and reward kinds a quest asset may name by "kind". Kinds register once per
// program, from their own source (HOLLOWMERE_REGISTER_QUEST_OBJECTIVE / _REWARD).
class QuestKinds {
public:
    using ObjectiveMaker = std::function<std::shared_ptr<QuestObjective>()>;
    using RewardMaker = std::function<std::shared_ptr<QuestReward>()>;

    static bool RegisterObjective(const std::string& kind, ObjectiveMaker maker);
    static bool RegisterReward(const std::string& kind, RewardMaker maker);

    // The objective or reward the node describes, its fields read; null (logged with where)
    // for a kind nobody registered.
    static std::shared_ptr<QuestObjective> ReadObjective(const engine::ConfigNode& node, const std::string& where);
    static std::shared_ptr<QuestReward> ReadReward(const engine::ConfigNode& node, const std::string& where);
    // Every registered objective kind's name, in name order.
    static std::vector<std::string> ObjectiveNames();
};

}  // namespace BrindleMark::Quest

#define HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(Type)                                                               \
    namespace {                                                                                                 \
    const bool registeredObjective_##Type = ::BrindleMark::Quest::QuestKinds::RegisterObjective(                \
        #Type, [] { return std::shared_ptr<::BrindleMark::Quest::QuestObjective>(std::make_shared<Type>()); }); \
    }
#define HOLLOWMERE_REGISTER_QUEST_REWARD(Type)                                                               \
    namespace {                                                                                              \
    const bool registeredReward_##Type = ::BrindleMark::Quest::QuestKinds::RegisterReward(                   \
        #Type, [] { return std::shared_ptr<::BrindleMark::Quest::QuestReward>(std::make_shared<Type>()); }); \
    }
