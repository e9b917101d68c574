/*
 * Opens a chest for an inventory, unlocking it with a key item where needed, and lets the opener
 * empty it through a menu. InjectDependencies has to supply that menu before Open can succeed.
 * Open stores the chest and the opener in the menu and points the menu's grid at the chest's
 * inventory before showing it; TakeAll later reads both from there. As the menu may serve several
 * chests, its contents are those of the last one opened.
 */
#include "platform/inventory/InvLockedChest.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItemTransfer.h"
#include "platform/inventory/InvPanelManager.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/ui/Button.h"

namespace engine {

InvLockedChest* InvChestMenu::Chest() const {
    return chest_.get();
}

void InvChestMenu::SetChest(InvLockedChest* chest) {
    chest_ = chest;
}

InvInventory* InvChestMenu::Client() const {
    return client_.get();
}

void InvChestMenu::SetClient(InvInventory* client) {
    client_ = client;
}

void InvChestMenu::Configure(const ConfigNode& fields) {
    InvDisplayPanel::Configure(fields);
    fields.Reference("m_QuantityPickerPanel", m_QuantityPickerPanel);
    fields.Reference("takeAllButton", takeAllButton);
    fields.Reference("cancelButton", cancelButton);
}

void InvChestMenu::Start() {
    if (ui::Button* button = takeAllButton.get()) button->onClick.AddListener([this] { TakeAll(); });
}

int InvChestMenu::TakeAll() {
    InvLockedChest* chest = chest_.get();
    InvInventory* from = chest ? chest->Inventory() : nullptr;
    InvInventory* to = client_.get();
    // Nothing moves until both a chest with an inventory and a client are set.
    if (!from || !to) return 0;
    int moved = 0;
    // A copy: moving changes the chest's list.
    const std::vector<InvItemInfo> stacks = from->AllItemInfos();
    // A stack counts once even if only part of it fitted. With three stacks of which one fits
    // whole, one in part and one not at all, the result is 2.
    for (const InvItemInfo& stack : stacks)
        if (!InvMoveItem(*from, stack, *to).IsNone()) ++moved;
    if (InvInventoryGrid* grid = Grid()) grid->Draw();
    return moved;
}

void InvChestMenu::ConfirmInputButton() {
    if (InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get()) panel->ConfirmUnlessUsedThisFrame();
}

void InvChestMenu::CancelInputButton() {
    InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get();
    if (panel && panel->IsOpen())
        panel->Cancel();
    else if (ui::Button* button = cancelButton.get())
        button->Click();
}

void InvChestMenu::ConfirmTakeAll() {
    // Goes through the button rather than calling TakeAll, so the gamepad takes the same path as a
    // press.
    if (ui::Button* button = takeAllButton.get()) button->Click();
}

void InvChestMenu::QuantityPickerChange(float value) {
    if (InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get()) panel->QuantityPickerChange(value);
}

InvPanelManager* InvLockedChest::PanelManager() const {
    return panelManager_.get();
}

InvInventoryGrid* InvChestMenu::Grid() const {
    return gameObject().GetComponentInChildren<InvInventoryGrid>(true);
}

InvInventory* InvLockedChest::Inventory() const {
    return gameObject().GetComponent<InvInventory>();
}

void InvLockedChest::InjectDependencies(InvPanelManager* panelManager, InvChestMenu* menu) {
    panelManager_ = panelManager;
    menu_ = menu;
    // RegisterPanel also sets the panel's manager, so chests sharing one menu register it only the
    // first time.
    if (panelManager && menu && menu->Manager() != panelManager) panelManager->RegisterPanel(*menu);
}

bool InvLockedChest::Open(InvInventory& opener) {
    if (locked_) {
        // A locked chest without a key item set refuses every opener.
        if (!key_ || !opener.HasItem(*key_, 1)) {
            OnKeyMissing.Invoke(opener);
            return false;
        }
        if (consumeKey_) opener.RemoveItem(*key_, 1);
        // The chest stays unlocked, so later openings skip the key check and take no further key.
        locked_ = false;
        OnKeyPresent.Invoke(opener);
    }
    InvChestMenu* menu = menu_.get();
    if (!menu) {
        Log::Error("InvLockedChest on '" + gameObject().name() + "' has no chest menu");
        return false;
    }
    // Chest, client and grid inventory are set before SmartOpen, so the menu never opens on the
    // previous chest's contents.
    menu->SetChest(this);
    menu->SetClient(&opener);
    if (InvInventoryGrid* grid = menu->Grid()) grid->SetInventory(Inventory());
    menu->SmartOpen();
    OnOpen.Invoke(opener);
    return true;
}

void InvLockedChest::Configure(const ConfigNode& fields) {
    locked_ = fields.Bool("locked", false);
    consumeKey_ = fields.Bool("consumeKey", false);
    const std::string key = fields.String("key");
    if (!key.empty()) {
        // An unknown name is logged and leaves key_ null, as does an empty one; if the chest is
        // locked, it then opens only after SetKey or SetLocked(false).
        key_ = InvRegistry::GetItemDefinition(key);
        if (!key_) Log::Error("InvLockedChest on '" + gameObject().name() + "': unknown key item '" + key + "'");
    }
}

HOLLOWMERE_REGISTER_COMPONENT(InvLockedChest)
HOLLOWMERE_REGISTER_COMPONENT(InvChestMenu)

}  // namespace engine
