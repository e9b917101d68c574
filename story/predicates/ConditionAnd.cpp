/*
 * Combines nested conditions, read recursively through ConditionKinds, into one that fails at the
 * first failing member.
 */
#include "story/predicates/ConditionAnd.h"

#include "core/predicates/ConditionKinds.h"
#include "platform/engine/ConfigNode.h"

namespace BrindleMark::Predicates {

HOLLOWMERE_REGISTER_CONDITION(ConditionAnd)

void ConditionAnd::ReadFields(const engine::ConfigNode& node, const std::string& where) {
    const std::vector<engine::ConfigNode> members = node.List("conditions");
    // A member that cannot be read is left out, so Check can call each one without a null test.
    // The index in the error text is the position in the content list, counting those left out.
    for (size_t i = 0; i < members.size(); ++i)
        if (auto member = ConditionKinds::Read(members[i], where + " member " + std::to_string(i)))
            conditions.push_back(std::move(member));
}

bool ConditionAnd::Check(std::span<IPredicateEvaluator* const> evaluators) {
    for (const std::shared_ptr<Condition>& member : conditions)
        if (!member->Check(evaluators)) return false;
    return true;
}

}  // namespace BrindleMark::Predicates
