#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/predicates/PredicateType.h"

namespace BrindleMark::Predicates {

// A manager that answers some of the condition language's questions. An empty answer means
// "not mine to say": it decides nothing (see Condition::Check).
class IPredicateEvaluator {
public:
    virtual ~IPredicateEvaluator() = default;
    virtual std::optional<bool> Evaluate(PredicateType predicate, const std::vector<std::string>& parameters) = 0;
};

}  // namespace BrindleMark::Predicates
