#include "platform/inventory/InvCraftingMenu.h"

#include "platform/engine/Content.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(InvCraftingMenu)

}  // namespace engine
