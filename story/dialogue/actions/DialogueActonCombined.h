#pragma once

#include <memory>
#include <vector>

#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::NPC::Dialogue {

// Runs its members strictly in order with the same line; a combined member runs its own there.
// Content: {"kind": "DialogueActonCombined", "dialogueActions": [{"kind": ...}, ...]}.
class DialogueActonCombined : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    std::vector<std::shared_ptr<const DialogueAction>> dialogueActions;
};

}  // namespace BrindleMark::NPC::Dialogue
