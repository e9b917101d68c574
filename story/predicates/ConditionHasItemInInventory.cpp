/*
 * Builds a HasItem question from an item name and an amount, and leaves the answer to the base
 * Condition.
 */
#include "story/predicates/ConditionHasItemInInventory.h"

#include <string>

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionHasItemInInventory)

void ConditionHasItemInInventory::ReadFields(const engine::ConfigNode& node, const std::string& where) {
    itemDefinition = node.String("itemDefinition");
    // An empty name is only reported; the condition still exists and can be checked.
    if (itemDefinition.empty()) engine::Log::Error(where + ": an item condition names no item");
    amount = node.Int("amount");
}

// The name is resolved to a definition on each check, so reading content does not need the item
// registry. Parameters are text, ID first and amount second: ID 12 with amount 3 gives "12" and
// "3".
bool ConditionHasItemInInventory::Check(std::span<IPredicateEvaluator* const> evaluators) {
    predicate = PredicateType::HasItem;
    const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(itemDefinition);
    // Without an item the ID is left empty, which no inventory holds.
    parameters = {definition ? std::to_string(definition->ID()) : std::string(), std::to_string(amount)};
    return Condition::Check(evaluators);
}

}  // namespace BrindleMark::Predicates
