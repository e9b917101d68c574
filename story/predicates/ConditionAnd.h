#pragma once

#include <memory>
#include <vector>

#include "core/predicates/Condition.h"

namespace BrindleMark::Predicates {

// Holds while every member holds, asked in order up to the first that does not; no members
// hold. Content fields: "conditions" (a list of conditions).
class ConditionAnd : public Condition {
public:
    ConditionAnd() { predicate = PredicateType::AndCombined; }
    bool Check(std::span<IPredicateEvaluator* const> evaluators) override;

    std::vector<std::shared_ptr<Condition>> conditions;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;
};

}  // namespace BrindleMark::Predicates
