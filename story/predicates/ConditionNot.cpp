/*
 * Reverses the answer of a single nested condition, which is read through ConditionKinds and given
 * the same evaluators.
 */
#include "story/predicates/ConditionNot.h"

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionNot)

void ConditionNot::ReadFields(const engine::ConfigNode& node, const std::string& where) {
    if (node.Has("condition"))
        condition = ConditionKinds::Read(node.Child("condition"), where + " member");
    else
        engine::Log::Error(where + ": a negation without its \"condition\"");
}

bool ConditionNot::Check(std::span<IPredicateEvaluator* const> evaluators) {
    // With no nested condition the result is false, not the reverse of a missing answer, so an
    // incomplete negation does not hold.
    return condition ? !condition->Check(evaluators) : false;
}

}  // namespace BrindleMark::Predicates
