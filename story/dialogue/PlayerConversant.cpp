#include "story/dialogue/PlayerConversant.h"

#include "platform/engine/Content.h"

namespace BrindleMark::NPC::Dialogue {

HOLLOWMERE_REGISTER_COMPONENT(PlayerConversant)

}  // namespace BrindleMark::NPC::Dialogue
