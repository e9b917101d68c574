/*
 * Asks the evaluators whether a villager's relationship reaches a minimum. ReadFields fills the
 * villager and the number, and Check passes both straight to Ask without changing the condition.
 */
#include "story/predicates/ConditionRelationships.h"

#include <string>

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "story/predicates/ConditionFields.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionRelationships)

void ConditionRelationships::ReadFields(const engine::ConfigNode& node, const std::string& where) {
    npc = ReadVillager(node, "npc", where);
    minRelationships = node.Int("minRelationships");
}

bool ConditionRelationships::Check(std::span<IPredicateEvaluator* const> evaluators) const {
    // Parameters are text, so a minimum of 40 travels as "40".
    return Ask(PredicateType::Relationships, {VillagerName(npc), std::to_string(minRelationships)}, evaluators);
}

}  // namespace BrindleMark::Predicates
