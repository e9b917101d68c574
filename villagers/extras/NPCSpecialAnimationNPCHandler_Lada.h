#pragma once

#include "villagers/extras/NPCDestinationAnimationHandler.h"

namespace BrindleMark::NPC {

// Lada's destination animations, "eventIndex" 0 onwards in this order.
// Content: {"type": "NPCSpecialAnimationNPCHandler_Lada", "sitRight": "<clip>", "milkCowUp": "<clip>"}
class NPCSpecialAnimationNPCHandler_Lada : public NPCDestinationAnimationHandler {
protected:
    std::vector<std::string> ClipNames() const override { return {"sitRight", "milkCowUp"}; }
};

}  // namespace BrindleMark::NPC
