#pragma once

#include <memory>
#include <vector>

#include "core/predicates/Condition.h"

namespace BrindleMark::Quest {
class Quest;
}

namespace BrindleMark::Predicates {

// Offers a quest once, after its prerequisites: every earlier quest finished, this one neither
// finished nor held. Content fields: "questsToBeFinishedBefore" (quest names), "quest".
class ConditionComplexStartQuestOnlyOnceAndIfOthersFinished : public Condition {
public:
    ConditionComplexStartQuestOnlyOnceAndIfOthersFinished() {
        predicate = PredicateType::ComplexStartQuestOnlyOnceAndIfOthersFinished;
    }
    bool Check(std::span<IPredicateEvaluator* const> evaluators) override;

    std::vector<std::shared_ptr<Quest::Quest>> questsToBeFinishedBefore;
    std::shared_ptr<Quest::Quest> quest;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;

private:
    bool Ask(PredicateType asked, const std::shared_ptr<Quest::Quest>& about,
             std::span<IPredicateEvaluator* const> evaluators);
};

}  // namespace BrindleMark::Predicates
