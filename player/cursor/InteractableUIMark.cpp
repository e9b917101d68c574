/*
 * Registers the marker component, which adds no state or behaviour.
 */
#include "player/cursor/InteractableUIMark.h"

#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::UI {

HOLLOWMERE_REGISTER_COMPONENT(InteractableUIMark)

}  // namespace BrindleMark::UI
