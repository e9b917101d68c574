#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/predicates/IPredicateEvaluator.h"
#include "core/predicates/PredicateType.h"

namespace engine {
class ConfigNode;
}

// An authored question with its text parameters, answered by whichever evaluators know it.
// Kinds derive from it and may compute their answer otherwise (see ConditionKinds for content).
class Condition {
public:
    virtual ~Condition() = default;

    const std::vector<std::string>& Parameters() const { return parameters; }
    BrindleMark::Predicates::PredicateType Predicate() const { return predicate; }

    // Asks the evaluators in order; the first false answer decides and the rest are not asked.
    // True when none says false, also when nobody answers or the list is empty.
    virtual bool Check(std::span<BrindleMark::Predicates::IPredicateEvaluator* const> evaluators);

    // The plain question's "predicate" and "parameters", then the kind's own fields.
    void Read(const engine::ConfigNode& node, const std::string& where);

    std::vector<std::string> parameters;
    BrindleMark::Predicates::PredicateType predicate = BrindleMark::Predicates::PredicateType::HasQuest;

protected:
    virtual void ReadFields(const engine::ConfigNode&, const std::string&) {}
};
