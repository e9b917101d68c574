#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

class InvInventory;
class InvInventoryGrid;
class InvItemDefinition;
class InvPanelManager;
class InvLockedChest;

// The chest menu: a panel that knows which chest it shows.
class InvChestMenu : public InvDisplayPanel {
public:
    InvLockedChest* Chest() const;
    void SetChest(InvLockedChest* chest);
    InvInventoryGrid* Grid() const;

    // The controls' operations are the screen's: a game screen overrides them.
    virtual void ConfirmInputButton() {}
    virtual void CancelInputButton() {}
    virtual void ConfirmTakeAll() {}
    virtual void QuantityPickerChange(float /*value*/) {}

private:
    Ref<InvLockedChest> chest_;
};

// A chest that may be locked. Opening a locked chest needs the key item in the opener's
// inventory: without it the key-missing callbacks run and nothing opens; with it the chest
// unlocks (taking one key when "consumeKey" is set), the key-present callbacks run, and the
// chest menu opens on the chest's inventory (on its object).
// Configured fields: "locked" (bool), "key" (item definition name), "consumeKey" (bool).
class InvLockedChest : public Component {
public:
    bool IsLocked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }
    const InvItemDefinition* Key() const { return key_; }
    void SetKey(const InvItemDefinition* key) { key_ = key; }
    InvInventory* Inventory() const;
    InvChestMenu* ChestMenu() const { return menu_.get(); }
    InvPanelManager* PanelManager() const;

    // The shared panel manager and chest menu, handed over by whoever owns the screens.
    void InjectDependencies(InvPanelManager* panelManager, InvChestMenu* menu);

    // True when the menu opened.
    bool Open(InvInventory& opener);

    InvCallbackList<InvInventory&> OnKeyMissing;
    InvCallbackList<InvInventory&> OnKeyPresent;
    InvCallbackList<InvInventory&> OnOpen;

    void Configure(const ConfigNode& fields) override;

private:
    bool locked_ = false;
    bool consumeKey_ = false;
    const InvItemDefinition* key_ = nullptr;
    Ref<InvPanelManager> panelManager_;
    Ref<InvChestMenu> menu_;
};

}  // namespace engine
