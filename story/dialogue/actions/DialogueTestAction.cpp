/*
 * Logs a dialogue line with its speaker and an authored text, for trying out when actions run.
 */
#include "story/dialogue/actions/DialogueTestAction.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "story/dialogue/DialogueNode.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueTestAction::Read(const engine::ConfigNode& fields, const std::string&) {
    consoleTestText = fields.String("consoleTestText");
}

void DialogueTestAction::Execute(const DialogueNode* node) const {
    // The node's name and speaker are read below, so without a node nothing is logged.
    if (!node) return;
    engine::Log::Info(node->name() + " \n" + (node->IsPlayerSpeaking() ? "Player: " : "AI: ") + consoleTestText);
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueTestAction)

}  // namespace BrindleMark::NPC::Dialogue
