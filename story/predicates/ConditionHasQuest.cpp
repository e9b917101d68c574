/*
 * Asks the evaluators whether the quest is held, through the base Condition.
 */
#include "story/predicates/ConditionHasQuest.h"

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "story/predicates/ConditionFields.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionHasQuest)

void ConditionHasQuest::ReadFields(const engine::ConfigNode& node, const std::string& where) {
    quest = ReadQuest(node, "quest", where);
}

// The question is rebuilt on each check, so it follows the current quest field; a null quest
// becomes an empty id.
bool ConditionHasQuest::Check(std::span<IPredicateEvaluator* const> evaluators) {
    predicate = PredicateType::HasQuest;
    parameters = {QuestId(quest)};
    return Condition::Check(evaluators);
}

}  // namespace BrindleMark::Predicates
