#include "platform/inventory/InvShopMenu.h"

#include "platform/engine/Content.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(InvShopMenu)

}  // namespace engine
