/*
 * Registers a component type that has no code of its own.
 */
#include "menus/services/WebPortalAdNetwork.h"

#include "platform/engine/Content.h"

namespace Brindlemark::Ad {

HOLLOWMERE_REGISTER_COMPONENT(WebPortalAdNetwork)

}  // namespace Brindlemark::Ad
