#pragma once

#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

// The panel of the shop screen. Configured as any display panel. The controls' operations are
// the screen's: a game screen overrides them; the panel itself does nothing with them.
class InvShopMenu : public InvDisplayPanel {
public:
    virtual void ConfirmBuySellSelectedItem() {}
    virtual void CancelBuySellSelectedItem() {}
    virtual void NextTab() {}
    virtual void PreviousTab() {}
    virtual void ScrollInventory(float /*value*/) {}
    virtual void QuantityPickerChange(float /*value*/) {}
};

}  // namespace engine
