#pragma once

#include <cstdint>
#include <memory>

#include "core/predicates/Condition.h"

class NPC_Data;

namespace BrindleMark::Predicates {

// Holds while the villager's relationship reaches the minimum. Content fields: "npc" (a name
// under "Data/Villagers/"), "minRelationships".
class ConditionRelationships : public Condition {
public:
    ConditionRelationships() { predicate = PredicateType::Relationships; }
    bool Check(std::span<IPredicateEvaluator* const> evaluators) const override;

    std::shared_ptr<NPC_Data> npc;
    int32_t minRelationships = 0;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;
};

}  // namespace BrindleMark::Predicates
