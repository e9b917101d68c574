/*
 * Registers a component type that has no code of its own.
 */
#include "menus/services/StoreIntegration.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Ad {

HOLLOWMERE_REGISTER_COMPONENT(StoreIntegration)

}  // namespace BrindleMark::Ad
