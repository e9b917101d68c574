#pragma once

#include "villagers/extras/NPCDestinationAnimationHandler.h"

namespace BrindleMark::NPC {

// Bulat's destination animations, "eventIndex" 0 onwards in this order.
// Content: {"type": "NPCSpecialAnimationNPCHandler_Bulat", "sittingOnAFloor": "<clip>", "smithing": "<clip>",
// "sittingAtATable": "<clip>", "crossedArms": "<clip>"}
class NPCSpecialAnimationNPCHandler_Bulat : public NPCDestinationAnimationHandler {
protected:
    std::vector<std::string> ClipNames() const override {
        return {"sittingOnAFloor", "smithing", "sittingAtATable", "crossedArms"};
    }
};

}  // namespace BrindleMark::NPC
