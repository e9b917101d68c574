#include "core/predicates/Condition.h"

#include "platform/engine/ConfigNode.h"

bool Condition::Check(std::span<BrindleMark::Predicates::IPredicateEvaluator* const> evaluators) const {
    return Ask(predicate, parameters, evaluators);
}

bool Condition::Ask(BrindleMark::Predicates::PredicateType asked, const std::vector<std::string>& askedParameters,
                    std::span<BrindleMark::Predicates::IPredicateEvaluator* const> evaluators) {
    for (BrindleMark::Predicates::IPredicateEvaluator* evaluator : evaluators) {
        if (!evaluator) continue;
        const std::optional<bool> answer = evaluator->Evaluate(asked, askedParameters);
        if (answer.has_value() && !*answer) return false;
    }
    return true;
}

void Condition::Read(const engine::ConfigNode& node, const std::string& where) {
    // A kind keeps the question its constructor set unless content names another.
    if (node.Has("predicate")) predicate = static_cast<BrindleMark::Predicates::PredicateType>(node.Int("predicate"));
    parameters = node.StringList("parameters");
    ReadFields(node, where);
}
