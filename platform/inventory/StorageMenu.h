#pragma once

#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

// The panel of the storage screen: a container's grid beside the player's. Configured as any display panel.
class StorageMenu : public InvDisplayPanel {};

}  // namespace engine
