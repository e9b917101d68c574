#pragma once

#include <memory>

#include "core/predicates/Condition.h"

namespace BrindleMark::Predicates {

// Holds while its member does not. A missing member counts as one that holds, as a line without
// a condition does. Content fields: "condition".
class ConditionNot : public Condition {
public:
    bool Check(std::span<IPredicateEvaluator* const> evaluators) override;

    std::shared_ptr<Condition> condition;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;
};

}  // namespace BrindleMark::Predicates
