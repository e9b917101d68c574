#include "platform/inventory/InvLockedChest.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvPanelManager.h"
#include "platform/inventory/InvRegistry.h"

namespace engine {

InvLockedChest* InvChestMenu::Chest() const {
    return chest_.get();
}

void InvChestMenu::SetChest(InvLockedChest* chest) {
    chest_ = chest;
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
    if (panelManager && menu && menu->Manager() != panelManager) panelManager->RegisterPanel(*menu);
}

bool InvLockedChest::Open(InvInventory& opener) {
    if (locked_) {
        if (!key_ || !opener.HasItem(*key_, 1)) {
            OnKeyMissing.Invoke(opener);
            return false;
        }
        if (consumeKey_) opener.RemoveItem(*key_, 1);
        locked_ = false;
        OnKeyPresent.Invoke(opener);
    }
    InvChestMenu* menu = menu_.get();
    if (!menu) {
        Log::Error("InvLockedChest on '" + gameObject().name() + "' has no chest menu");
        return false;
    }
    menu->SetChest(this);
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
        key_ = InvRegistry::GetItemDefinition(key);
        if (!key_) Log::Error("InvLockedChest on '" + gameObject().name() + "': unknown key item '" + key + "'");
    }
}

HOLLOWMERE_REGISTER_COMPONENT(InvLockedChest)
HOLLOWMERE_REGISTER_COMPONENT(InvChestMenu)

}  // namespace engine
