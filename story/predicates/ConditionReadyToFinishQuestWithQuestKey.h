#pragma once

#include <memory>
#include <string>

#include "core/predicates/Condition.h"

namespace BrindleMark::Quest {
class Quest;
}

namespace BrindleMark::Predicates {

// Holds while the quest can be finished with the key "finish"; asking meets an objective that waits for it. Content
// fields: "quest" (a name under "Quests/").
class ConditionReadyToFinishQuestWithQuestKey : public Condition {
public:
    bool Check(std::span<IPredicateEvaluator* const> evaluators) override;

    std::shared_ptr<Quest::Quest> quest;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;
};

}  // namespace BrindleMark::Predicates
