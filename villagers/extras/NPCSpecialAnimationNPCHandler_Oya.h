#pragma once

#include "villagers/extras/NPCDestinationAnimationHandler.h"

namespace BrindleMark::NPC {

// Oya's destination animations, "eventIndex" 0 onwards in this order.
// Content: {"type": "NPCSpecialAnimationNPCHandler_Oya", "crouchDown": "<clip>", "crouchUp": "<clip>", "sitUp":
// "<clip>"}
class NPCSpecialAnimationNPCHandler_Oya : public NPCDestinationAnimationHandler {
protected:
    std::vector<std::string> ClipNames() const override { return {"crouchDown", "crouchUp", "sitUp"}; }
};

}  // namespace BrindleMark::NPC
