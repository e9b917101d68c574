#pragma once

#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

// The panel of the storage screen: a container's grid beside the player's. Configured as any display panel.
// The controls' operations are the screen's: a game screen overrides them.
class StorageMenu : public InvDisplayPanel {
public:
    virtual void ConfirmTransferSelectedItem() {}
    virtual void CancelTransferSelectedItem() {}
    virtual void QuantityPickerChange(float /*value*/) {}
};

}  // namespace engine
