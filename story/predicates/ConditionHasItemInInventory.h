#pragma once

#include <cstdint>

#include "core/predicates/Condition.h"

namespace engine {
class InvItemDefinition;
}

namespace BrindleMark::Predicates {

// Asks whether the player's inventory holds the item. Content fields: "itemDefinition" (an
// item's name, looked up when asked), "amount".
class ConditionHasItemInInventory : public Condition {
public:
    bool Check(std::span<IPredicateEvaluator* const> evaluators) override;

    std::string itemDefinition;
    int32_t amount = 0;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;
};

}  // namespace BrindleMark::Predicates
