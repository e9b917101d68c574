#pragma once

#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

// The panel of the player's inventory screen, the panel "Main Menu". Configured as any display panel.
class InvMainMenu : public InvDisplayPanel {};

}  // namespace engine
