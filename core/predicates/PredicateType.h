#pragma once

#include <cstdint>

namespace BrindleMark::Predicates {

// The questions a condition may ask. Content and saved conditions name them by these numbers.
// AndCombined and ComplexStartQuestOnlyOnceAndIfOthersFinished mark condition kinds that compute
// their own answer; no evaluator answers them.
enum class PredicateType : int32_t {
    HasQuest = 0,
    ReadyToFinishQuest = 1,
    Relationships = 2,
    Acquaintance = 3,
    QuestFinished = 4,
    AndCombined = 5,
    ComplexStartQuestOnlyOnceAndIfOthersFinished = 6,
    ReadyToFinishQuestWithKey = 7,
    QuestObjectiveWithStringNotFinished = 8,
    HaveNotKey = 9,
    HasItem = 10,
};

}  // namespace BrindleMark::Predicates
