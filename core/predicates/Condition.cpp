#include "core/predicates/Condition.h"

bool Condition::Check(std::span<BrindleMark::Predicates::IPredicateEvaluator* const> evaluators) {
    for (BrindleMark::Predicates::IPredicateEvaluator* evaluator : evaluators) {
        if (!evaluator) continue;
        const std::optional<bool> answer = evaluator->Evaluate(predicate, parameters);
        if (answer.has_value() && !*answer) return false;
    }
    return true;
}
