/*
 * Asks the evaluators whether a quest is ready to finish with one fixed key. Content supplies only
 * the quest; Check adds the key itself and leaves the asking to the base class.
 */
#include "story/predicates/ConditionReadyToFinishQuestWithQuestKey.h"

#include "core/constants/Constants.h"
#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "story/predicates/ConditionFields.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionReadyToFinishQuestWithQuestKey)

void ConditionReadyToFinishQuestWithQuestKey::ReadFields(const engine::ConfigNode& node, const std::string& where) {
    quest = ReadQuest(node, "quest", where);
}

bool ConditionReadyToFinishQuestWithQuestKey::Check(std::span<IPredicateEvaluator* const> evaluators) {
    predicate = PredicateType::ReadyToFinishQuestWithKey;
    // Quest id first, then the key, copied into a string of its own.
    parameters = {QuestId(quest), std::string(Constants::QuestWaitForFinishKey)};
    return Condition::Check(evaluators);
}

}  // namespace BrindleMark::Predicates
