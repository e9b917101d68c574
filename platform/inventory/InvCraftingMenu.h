#pragma once

#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

// The panel of the crafting screen. Configured as any display panel.
class InvCraftingMenu : public InvDisplayPanel {};

}  // namespace engine
