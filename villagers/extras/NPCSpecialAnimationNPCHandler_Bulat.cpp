/*
 * Registers Bulat's handler as a component; the clip matching is inherited from the base.
 */
#include "villagers/extras/NPCSpecialAnimationNPCHandler_Bulat.h"

#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCSpecialAnimationNPCHandler_Bulat)

}  // namespace BrindleMark::NPC
