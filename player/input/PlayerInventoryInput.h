#pragma once

#include <string>

#include "core/types/GameMode.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventoryInput.h"

class InputCategories;
namespace engine {
class GameObject;
class InvHotbar;
class InvItemInfo;
class InvItemStack;
class InvSlotTooltip;
}  // namespace engine

// The player's hotbar and inventory-panel input: picks hotbar slots, puts the slot's item in
// hand or takes it out, opens and closes the framework's "Main Menu" panel, and shows the
// hotbar only in the modes where it belongs.
// Content fields: "playerItemHotbar" (default the hotbar on this object), "hotbarGameobject",
// "hotbarJoystickHelperParentGameobject", "tooltipPanel", "inputCategories".
class PlayerInventoryInput : public engine::InvInventoryInput {
public:
    static constexpr const char* kMainMenuPanel = "Main Menu";

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // The selected slot, or the last selected one while none is.
    int GetCurrentSlotIndex() const;
    // Wraps newSlotInd into the bar, selects slotInd then newSlotInd and uses its item.
    void ChangeAndEquipIfPossible(int slotInd, int newSlotInd);
    // Uses the last selected slot's item again (in hand or out of it) and selects it.
    void EquipUnequip();
    void SelectInventorySlot(int newSlotInd);
    void HotbarNextItem();
    void HotbarPreviousItem();

    // Toggles the framework's "Main Menu" panel.
    void OpenInventory();
    void OpenTogglePanel(const std::string& panelName, bool toggle) override;
    // Closes every open panel of this object.
    void CloseAllPanels() override;

    void ShowOrHideItemHotbar(GameMode mode);
    void HotbarHasBeenRedrawn();
    void HandleOnAddItem(const engine::InvItemInfo& itemInfo, engine::InvItemStack* stack);

    engine::InvHotbar* Hotbar() const { return playerItemHotbar.get(); }
    int LastSelected() const { return lastSelected; }

    engine::Ref<engine::InvHotbar> playerItemHotbar;
    engine::Ref<engine::GameObject> hotbarGameobject;
    engine::Ref<engine::GameObject> hotbarJoystickHelperParentGameobject;
    engine::Ref<engine::InvSlotTooltip> tooltipPanel;
    engine::Ref<InputCategories> inputCategories;

private:
    void HideTooltip();
    GameMode CurrentMode() const;

    int lastSelected = 0;
    engine::InvEventBus::Handle addHandle_ = 0;
    int redrawHandle_ = 0;
    bool listening_ = false;
};
