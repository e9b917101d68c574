#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

namespace ui {
class TextLabel;
}

class InvConfirmCancelPanel;
class InvInventory;
class InvInventoryGrid;

// The storage screen: a container's grid beside the player's, the picker of a transfer and
// the header. Fields (beside the panel's): "m_StorageInventoryGrid", "m_PlayerInventoryGrid",
// "m_QuantityPickerPanel", "headerText" (paths).
class StorageMenu : public InvDisplayPanel {
public:
    // The gamepad's answers to the picker. A confirm press that already moved a whole stack
    // this frame does not also confirm the picker.
    virtual void ConfirmTransferSelectedItem();
    virtual void CancelTransferSelectedItem();
    virtual void QuantityPickerChange(float value);

    // Shows storage in the storage grid and the client's inventory in the player's grid.
    void Bind(InvInventory* client, InvInventory* storage);
    void SetHeader(const std::string& header);

    Ref<InvInventory> m_StorageInventory;
    Ref<InvInventoryGrid> m_StorageInventoryGrid;
    Ref<InvInventoryGrid> m_PlayerInventoryGrid;
    Ref<InvConfirmCancelPanel> m_QuantityPickerPanel;
    Ref<ui::TextLabel> headerText;

    void Configure(const ConfigNode& fields) override;
};

}  // namespace engine
