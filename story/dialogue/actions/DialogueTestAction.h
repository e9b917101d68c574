#pragma once

#include <string>

#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::NPC::Dialogue {

// Writes a log line naming the line, who says it and the authored text.
// Content: {"kind": "DialogueTestAction", "consoleTestText"}.
class DialogueTestAction : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    std::string consoleTestText;
};

}  // namespace BrindleMark::NPC::Dialogue
