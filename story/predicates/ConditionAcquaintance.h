#pragma once

#include <memory>

#include "core/predicates/Condition.h"

class NPC_Data;

namespace BrindleMark::Predicates {

// Holds while the player has not met the villager yet. The type's name begins with the Cyrillic
// capital Es (U+0421), as content names the kind; this file's name is spelled in Latin.
// Content fields: "npc" (a name under "Data/Villagers/").
class СonditionAcquaintance : public Condition {
public:
    СonditionAcquaintance() { predicate = PredicateType::Acquaintance; }
    bool Check(std::span<IPredicateEvaluator* const> evaluators) const override;

    std::shared_ptr<NPC_Data> npc;

protected:
    void ReadFields(const engine::ConfigNode& node, const std::string& where) override;
};

}  // namespace BrindleMark::Predicates
