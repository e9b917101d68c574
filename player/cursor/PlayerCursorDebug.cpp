#include "player/cursor/PlayerCursorDebug.h"

#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::UI {

HOLLOWMERE_REGISTER_COMPONENT(PlayerCursorDebug)

}  // namespace BrindleMark::UI
