#pragma once

#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

// The panel of the crafting screen. Configured as any display panel. The controls' operations
// are the screen's: a game screen overrides them.
class InvCraftingMenu : public InvDisplayPanel {
public:
    virtual void ConfirmCraftItem() {}
    virtual void CancelCraftItem() {}
    virtual void QuantityPickerChange(float /*value*/) {}
};

}  // namespace engine
