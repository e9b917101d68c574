#pragma once

#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

// The panel of the shop screen. Configured as any display panel.
class InvShopMenu : public InvDisplayPanel {};

}  // namespace engine
