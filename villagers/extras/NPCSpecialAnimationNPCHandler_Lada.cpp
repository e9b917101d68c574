/*
 * Registers Lada's handler as a component; subscribing and matching come from the base.
 */
#include "villagers/extras/NPCSpecialAnimationNPCHandler_Lada.h"

#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCSpecialAnimationNPCHandler_Lada)

}  // namespace BrindleMark::NPC
