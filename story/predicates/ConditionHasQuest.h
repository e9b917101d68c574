#pragma once

#include <memory>
#include <string>

#include "core/predicates/Condition.h"

namespace BrindleMark::Quest {
class Quest;
}

namespace BrindleMark::Predicates {

// Holds while the player holds the quest, unfinished. Content fields: "quest" (a name under "Quests/").
class ConditionHasQuest : public Condition {
public:
    bool Check(std::span<IPredicateEvaluator* const> evaluators) override;

    std::shared_ptr<Quest::Quest> quest;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;
};

}  // namespace BrindleMark::Predicates
