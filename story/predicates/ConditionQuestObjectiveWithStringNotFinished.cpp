/*
 * Asks the evaluators about a quest objective that waits for a key. ReadFields fills the quest and
 * the key, and Check turns them into a question for the base class.
 */
#include "story/predicates/ConditionQuestObjectiveWithStringNotFinished.h"

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "story/predicates/ConditionFields.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionQuestObjectiveWithStringNotFinished)

void ConditionQuestObjectiveWithStringNotFinished::ReadFields(const engine::ConfigNode& node,
                                                              const std::string& where) {
    quest = ReadQuest(node, "quest", where);
    key = node.String("key");
}

bool ConditionQuestObjectiveWithStringNotFinished::Check(std::span<IPredicateEvaluator* const> evaluators) {
    predicate = PredicateType::QuestObjectiveWithStringNotFinished;
    // Order matters, as parameters carry no names: quest id first, key second.
    parameters = {QuestId(quest), key};
    return Condition::Check(evaluators);
}

}  // namespace BrindleMark::Predicates
