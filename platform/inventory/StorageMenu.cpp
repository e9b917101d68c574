#include "platform/inventory/StorageMenu.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/ui/TextLabel.h"

namespace engine {

void StorageMenu::Configure(const ConfigNode& fields) {
    InvDisplayPanel::Configure(fields);
    fields.Reference("m_StorageInventoryGrid", m_StorageInventoryGrid);
    fields.Reference("m_PlayerInventoryGrid", m_PlayerInventoryGrid);
    fields.Reference("m_QuantityPickerPanel", m_QuantityPickerPanel);
    fields.Reference("headerText", headerText);
}

void StorageMenu::Bind(InvInventory* client, InvInventory* storage) {
    m_StorageInventory = storage;
    if (InvInventoryGrid* grid = m_PlayerInventoryGrid.get()) grid->SetInventory(client);
    if (InvInventoryGrid* grid = m_StorageInventoryGrid.get()) grid->SetInventory(storage);
}

void StorageMenu::SetHeader(const std::string& header) {
    if (ui::TextLabel* text = headerText.get()) text->SetText(header);
}

void StorageMenu::ConfirmTransferSelectedItem() {
    if (InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get()) panel->ConfirmUnlessUsedThisFrame();
}

void StorageMenu::CancelTransferSelectedItem() {
    InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get();
    if (panel && panel->IsOpen()) panel->Cancel();
}

void StorageMenu::QuantityPickerChange(float value) {
    if (InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get()) panel->QuantityPickerChange(value);
}

HOLLOWMERE_REGISTER_COMPONENT(StorageMenu)

}  // namespace engine
