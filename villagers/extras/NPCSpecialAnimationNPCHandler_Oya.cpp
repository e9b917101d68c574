/*
 * Registers Oya's handler as a component; the base does the work at run time.
 */
#include "villagers/extras/NPCSpecialAnimationNPCHandler_Oya.h"

#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCSpecialAnimationNPCHandler_Oya)

}  // namespace BrindleMark::NPC
