#pragma once

#include <memory>
#include <string>

#include "core/predicates/Condition.h"

class NPC_Data;

namespace BrindleMark::Predicates {

// Holds while the villager has not been given the key. Content fields: "npc" (a name under
// "Data/Villagers/"), "key".
class ConditionNPCHaveNotKey : public Condition {
public:
    ConditionNPCHaveNotKey() { predicate = PredicateType::HaveNotKey; }
    bool Check(std::span<IPredicateEvaluator* const> evaluators) const override;

    std::shared_ptr<NPC_Data> npc;
    std::string key;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;
};

}  // namespace BrindleMark::Predicates
