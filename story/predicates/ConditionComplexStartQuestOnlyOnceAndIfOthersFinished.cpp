/*
 * Answers one compound condition by putting several simple questions to the evaluators in turn.
 * Check reuses the inherited predicate and parameters for each question through Ask, so after a
 * check they describe the last question asked, not the compound kind set in the constructor.
 */
#include "story/predicates/ConditionComplexStartQuestOnlyOnceAndIfOthersFinished.h"

#include "core/predicates/ConditionKinds.h"
#include "core/quests/Quest.h"
#include "platform/engine/ConfigNode.h"
#include "story/predicates/ConditionFields.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionComplexStartQuestOnlyOnceAndIfOthersFinished)

void ConditionComplexStartQuestOnlyOnceAndIfOthersFinished::ReadFields(const engine::ConfigNode& node,
                                                                       const std::string& where) {
    // A prerequisite that does not load is dropped and so does not hold the quest back.
    for (const std::string& name : node.StringList("questsToBeFinishedBefore"))
        if (auto before = Quest::Quest::Load(name)) questsToBeFinishedBefore.push_back(std::move(before));
    quest = ReadQuest(node, "quest", where);
}

bool ConditionComplexStartQuestOnlyOnceAndIfOthersFinished::Ask(PredicateType asked,
                                                                const std::shared_ptr<Quest::Quest>& about,
                                                                std::span<IPredicateEvaluator* const> evaluators) {
    predicate = asked;
    parameters = {QuestId(about)};
    return Condition::Check(evaluators);
}

// With prerequisites A and B and quest Q, the order is: A finished, B finished, Q finished, Q
// held. The first unfavourable answer ends the check, and an empty prerequisite list leaves just
// the two questions about Q.
bool ConditionComplexStartQuestOnlyOnceAndIfOthersFinished::Check(std::span<IPredicateEvaluator* const> evaluators) {
    for (const std::shared_ptr<Quest::Quest>& before : questsToBeFinishedBefore)
        if (!Ask(PredicateType::QuestFinished, before, evaluators)) return false;
    if (Ask(PredicateType::QuestFinished, quest, evaluators)) return false;
    return !Ask(PredicateType::HasQuest, quest, evaluators);
}

}  // namespace BrindleMark::Predicates
