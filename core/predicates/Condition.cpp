/*
 * Settles a plain question by polling evaluators for an objection, once Read has filled in what to
 * ask.
 */
#include "core/predicates/Condition.h"

#include "platform/engine/ConfigNode.h"

bool Condition::Check(std::span<BrindleMark::Predicates::IPredicateEvaluator* const> evaluators) {
    for (BrindleMark::Predicates::IPredicateEvaluator* evaluator : evaluators) {
        if (!evaluator) continue;
        const std::optional<bool> answer = evaluator->Evaluate(predicate, parameters);
        // An empty answer passes the question on: answers of none, true, false give false.
        if (answer.has_value() && !*answer) return false;
    }
    return true;
}

void Condition::Read(const engine::ConfigNode& node, const std::string& where) {
    predicate = static_cast<BrindleMark::Predicates::PredicateType>(node.Int("predicate"));
    parameters = node.StringList("parameters");
    ReadFields(node, where);
}
