#include "platform/inventory/InvMainMenu.h"

#include "platform/engine/Content.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(InvMainMenu)

}  // namespace engine
