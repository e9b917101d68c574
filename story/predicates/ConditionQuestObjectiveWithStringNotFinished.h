#pragma once

#include <memory>
#include <string>

#include "core/predicates/Condition.h"

namespace BrindleMark::Quest {
class Quest;
}

namespace BrindleMark::Predicates {

// Holds while the quest's first unmet key objective waits for this key. Content fields: "quest" (a name under
// "Quests/"), "key".
class ConditionQuestObjectiveWithStringNotFinished : public Condition {
public:
    bool Check(std::span<IPredicateEvaluator* const> evaluators) override;

    std::shared_ptr<Quest::Quest> quest;
    std::string key;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;
};

}  // namespace BrindleMark::Predicates
