#include "platform/inventory/StorageMenu.h"

#include "platform/engine/Content.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(StorageMenu)

}  // namespace engine
