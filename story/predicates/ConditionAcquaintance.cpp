/*
 * Turns a villager reference into an Acquaintance question, with the villager's name as its only
 * parameter.
 */
#include "story/predicates/ConditionAcquaintance.h"

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "story/predicates/ConditionFields.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::Predicates {

// The first letter must stay the Cyrillic one of the class declaration; a Latin C would name
// another, undeclared type.
HOLLOWMERE_REGISTER_CONDITION(СonditionAcquaintance)

void СonditionAcquaintance::ReadFields(const engine::ConfigNode& node, const std::string& where) {
    npc = ReadVillager(node, "npc", where);
}

bool СonditionAcquaintance::Check(std::span<IPredicateEvaluator* const> evaluators) const {
    return Ask(PredicateType::Acquaintance, {VillagerName(npc)}, evaluators);
}

}  // namespace BrindleMark::Predicates
