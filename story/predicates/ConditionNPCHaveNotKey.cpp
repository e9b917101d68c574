/*
 * Puts a HaveNotKey question about one villager and one key to the evaluators.
 */
#include "story/predicates/ConditionNPCHaveNotKey.h"

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "story/predicates/ConditionFields.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionNPCHaveNotKey)

void ConditionNPCHaveNotKey::ReadFields(const engine::ConfigNode& node, const std::string& where) {
    npc = ReadVillager(node, "npc", where);
    key = node.String("key");
}

bool ConditionNPCHaveNotKey::Check(std::span<IPredicateEvaluator* const> evaluators) const {
    // Parameter order matters to whoever answers: the villager's name first, then the key, passed
    // exactly as content spells it.
    return Ask(PredicateType::HaveNotKey, {VillagerName(npc), key}, evaluators);
}

}  // namespace BrindleMark::Predicates
