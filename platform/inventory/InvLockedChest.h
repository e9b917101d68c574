#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvDisplayPanel.h"

namespace engine {

namespace ui {
class Button;
}

class InvConfirmCancelPanel;
class InvInventory;
class InvInventoryGrid;
class InvItemDefinition;
class InvPanelManager;
class InvLockedChest;

// The chest menu: a panel that knows which chest it shows and who opened it, with the picker
// panel, the take-all and the cancel buttons. Fields (beside the panel's):
// "m_QuantityPickerPanel", "takeAllButton", "cancelButton" (paths).
class InvChestMenu : public InvDisplayPanel {
public:
    InvLockedChest* Chest() const;
    void SetChest(InvLockedChest* chest);
    InvInventory* Client() const;
    void SetClient(InvInventory* client);
    InvInventoryGrid* Grid() const;

    // Moves every stack of the chest into the client's inventory, as far as each fits; returns
    // the number of stacks that moved whole or in part.
    int TakeAll();

    // The gamepad's answers. Confirm does not also confirm the picker in the frame its press
    // moved a whole stack; cancel without an open picker presses the cancel button.
    virtual void ConfirmInputButton();
    virtual void CancelInputButton();
    virtual void ConfirmTakeAll();
    virtual void QuantityPickerChange(float value);

    Ref<InvConfirmCancelPanel> m_QuantityPickerPanel;
    Ref<ui::Button> takeAllButton;
    Ref<ui::Button> cancelButton;

    void Configure(const ConfigNode& fields) override;
    void Start() override;

private:
    Ref<InvLockedChest> chest_;
    Ref<InvInventory> client_;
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
