#pragma once

#include <cstdint>

#include "core/predicates/Condition.h"

namespace BrindleMark::Predicates {

// Holds while the player's money, in Bronze, reaches the amount; asks no evaluator.
// Content fields: "gold", "silver", "bronze".
class ConditionHasMoney : public Condition {
public:
    bool Check(std::span<IPredicateEvaluator* const> evaluators) override;
    // 1 Gold = 100 Silver = 10,000 Bronze.
    int64_t AmountInBronze() const;

    int32_t gold = 0;
    int32_t silver = 0;
    int32_t bronze = 0;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;
};

}  // namespace BrindleMark::Predicates
