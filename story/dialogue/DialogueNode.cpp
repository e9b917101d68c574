/*
 * Implements a dialogue line's setters, which skip writing an equal value, and the test of whether
 * the line is currently available.
 */
#include "story/dialogue/DialogueNode.h"

#include "core/predicates/Condition.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueNode::SetText(const std::string& value) {
    if (text != value) text = value;
}

void DialogueNode::SetCharacter(const std::shared_ptr<const NPC_Data>& value) {
    // Shared pointers compare by address, here and in the setters below, so a separate object with
    // equal contents still replaces the old one.
    if (character != value) character = value;
}

void DialogueNode::SetCondition(const std::shared_ptr<::Condition>& value) {
    if (condition != value) condition = value;
}

void DialogueNode::SetOnEnterAction(const std::shared_ptr<const DialogueAction>& value) {
    if (onEnterAction != value) onEnterAction = value;
}

void DialogueNode::SetOnExitAction(const std::shared_ptr<const DialogueAction>& value) {
    if (onExitAction != value) onExitAction = value;
}

bool DialogueNode::CheckCondition(const std::vector<Predicates::IPredicateEvaluator*>& evaluators) const {
    // A line without a condition passes before the evaluators are looked at, so an empty list is
    // fine for it.
    return !condition || condition->Check(evaluators);
}

}  // namespace BrindleMark::NPC::Dialogue
