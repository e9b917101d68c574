/*
 * Builds a list of nested actions from content and runs them as one.
 */
#include "story/dialogue/actions/DialogueActonCombined.h"

#include "platform/engine/ConfigNode.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActonCombined::Read(const engine::ConfigNode& fields, const std::string& where) {
    // Reading again replaces the members instead of adding to them.
    dialogueActions.clear();
    const auto members = fields.List("dialogueActions");
    // A member that yields no action is skipped, yet errors keep the authored index: if [0] fails,
    // [1] is stored first but still reported as [1].
    for (size_t i = 0; i < members.size(); ++i)
        if (auto action = FromConfig(members[i], where + ".dialogueActions[" + std::to_string(i) + "]"))
            dialogueActions.push_back(std::move(action));
}

void DialogueActonCombined::Execute(const DialogueNode* node) const {
    for (const auto& action : dialogueActions) action->Execute(node);
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActonCombined)

}  // namespace BrindleMark::NPC::Dialogue
