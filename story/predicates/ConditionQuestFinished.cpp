/*
 * Asks the evaluators whether one quest named in content is finished. ReadFields resolves the
 * quest, and Check states the question afresh before the base class puts it to them.
 */
#include "story/predicates/ConditionQuestFinished.h"

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "story/predicates/ConditionFields.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionQuestFinished)

void ConditionQuestFinished::ReadFields(const engine::ConfigNode& node, const std::string& where) {
    quest = ReadQuest(node, "quest", where);
}

bool ConditionQuestFinished::Check(std::span<IPredicateEvaluator* const> evaluators) {
    predicate = PredicateType::QuestFinished;
    // Replaces the whole list, so repeated checks never pile up parameters.
    parameters = {QuestId(quest)};
    return Condition::Check(evaluators);
}

}  // namespace BrindleMark::Predicates
