/*
 * Asks the evaluators whether one quest is ready to be finished. The quest comes from content
 * through ReadFields, and Check hands its id to the base class.
 */
#include "story/predicates/ConditionReadyToFinishQuest.h"

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "story/predicates/ConditionFields.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionReadyToFinishQuest)

void ConditionReadyToFinishQuest::ReadFields(const engine::ConfigNode& node, const std::string& where) {
    quest = ReadQuest(node, "quest", where);
}

bool ConditionReadyToFinishQuest::Check(std::span<IPredicateEvaluator* const> evaluators) {
    // Set before the base call, which receives only the evaluators as arguments.
    predicate = PredicateType::ReadyToFinishQuest;
    parameters = {QuestId(quest)};
    return Condition::Check(evaluators);
}

}  // namespace BrindleMark::Predicates
