#pragma once

#include <string>
#include <vector>

namespace BrindleMark::NPC::Dialogue {

// One step of a conversation: what is said, the steps that may follow, and whether the player
// may walk away while it shows.
struct DialogueNode {
    std::string name;
    std::vector<std::string> children;
    bool isAllowedToBreakDialogue = false;
};

}  // namespace BrindleMark::NPC::Dialogue
