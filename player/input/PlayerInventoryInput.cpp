/*
 * Moves the hotbar selection and uses the item in the slot it lands on. Next, previous and direct
 * picks end in ChangeAndEquipIfPossible, except that picking the last selected slot again goes to
 * EquipUnequip. Awake ties this object to the hotbar's redraw, the inventory's add event and the
 * game-mode change, and OnDestroy undoes those ties. The redraw handler copies the hotbar's
 * selection into lastSelected, which stands in whenever the hotbar reports no selection.
 */
#include "player/input/PlayerInventoryInput.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvSlotTooltip.h"
#include "player/input/InputCategories.h"

void PlayerInventoryInput::Configure(const engine::ConfigNode& fields) {
    fields.Reference("playerItemHotbar", playerItemHotbar);
    fields.Reference("hotbarGameobject", hotbarGameobject);
    fields.Reference("hotbarJoystickHelperParentGameobject", hotbarJoystickHelperParentGameobject);
    fields.Reference("tooltipPanel", tooltipPanel);
    fields.Reference("inputCategories", inputCategories);
}

void PlayerInventoryInput::Awake() {
    if (!playerItemHotbar) playerItemHotbar = GetComponent<engine::InvHotbar>();
    if (!inputCategories) inputCategories = GetComponent<InputCategories>();
    // A second call must not register again: it would overwrite the stored handles, and the
    // earlier listeners could then no longer be removed.
    if (listening_) return;
    listening_ = true;
    if (engine::InvHotbar* hotbar = playerItemHotbar.get()) {
        // The hotbar may wake after this component; its inventory is then still the default one.
        engine::InvInventory* inventory = hotbar->Inventory();
        if (!inventory) inventory = hotbar->GetComponent<engine::InvInventory>();
        if (inventory)
            addHandle_ = engine::InvEventBus::Listen<const engine::InvItemInfo&, engine::InvItemStack*>(
                inventory, engine::InvEventNames::Inventory_OnAdd_ItemInfo_ItemStack,
                [this](const engine::InvItemInfo& info, engine::InvItemStack* stack) { HandleOnAddItem(info, stack); });
        redrawHandle_ = hotbar->OnRedraw.Add([this] { HotbarHasBeenRedrawn(); });
        hotbar->Select(0);
    }
    // Subscribed even without a hotbar component, since the objects shown and hidden are separate
    // references.
    EventHandler::OnGameModeChanged.Subscribe(this, &PlayerInventoryInput::ShowOrHideItemHotbar);
}

void PlayerInventoryInput::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    // The handle is still 0 when Awake found no hotbar or no inventory to listen to.
    if (addHandle_ != 0) engine::InvEventBus::Unlisten(addHandle_);
    if (engine::InvHotbar* hotbar = playerItemHotbar.get(); hotbar && redrawHandle_ != 0)
        hotbar->OnRedraw.Remove(redrawHandle_);
    EventHandler::OnGameModeChanged.Unsubscribe(this, &PlayerInventoryInput::ShowOrHideItemHotbar);
}

int PlayerInventoryInput::GetCurrentSlotIndex() const {
    const engine::InvHotbar* hotbar = playerItemHotbar.get();
    const int selected = hotbar ? hotbar->SelectedSlot() : -1;
    return selected >= 0 ? selected : lastSelected;
}

void PlayerInventoryInput::HideTooltip() {
    if (engine::InvSlotTooltip* tooltip = tooltipPanel.get()) tooltip->ForceHide();
}

void PlayerInventoryInput::ChangeAndEquipIfPossible(int slotInd, int newSlotInd) {
    engine::InvHotbar* hotbar = playerItemHotbar.get();
    // An empty bar has to stop here, because the wrap below would yield -1 or 0, neither of which
    // is a slot.
    if (!hotbar || hotbar->SlotCount() == 0) return;
    // With ten slots, 9 + 1 = 10 becomes 0 and 0 - 1 = -1 becomes 9. This is no modulo: 12 also
    // becomes 0. slotInd is passed on as given.
    if (newSlotInd < 0)
        newSlotInd = hotbar->SlotCount() - 1;
    else if (newSlotInd >= hotbar->SlotCount())
        newSlotInd = 0;
    hotbar->Select(slotInd);
    hotbar->Select(newSlotInd);
    hotbar->UseItemIfPossible(newSlotInd, 0);
    HideTooltip();
    // Written last, so it also overrides whatever a redraw during the calls above stored through
    // HotbarHasBeenRedrawn.
    lastSelected = newSlotInd;
}

void PlayerInventoryInput::EquipUnequip() {
    engine::InvHotbar* hotbar = playerItemHotbar.get();
    if (!hotbar) return;
    hotbar->UseItemIfPossible(lastSelected, 0);
    hotbar->Select(lastSelected);
    HideTooltip();
}

// The comparison is with lastSelected, not with the hotbar's own selection, so picking that slot
// toggles its item even while the hotbar shows nothing selected.
void PlayerInventoryInput::SelectInventorySlot(int newSlotInd) {
    if (newSlotInd == lastSelected)
        EquipUnequip();
    else
        ChangeAndEquipIfPossible(GetCurrentSlotIndex(), newSlotInd);
}

void PlayerInventoryInput::HotbarNextItem() {
    const int current = GetCurrentSlotIndex();
    ChangeAndEquipIfPossible(current, current + 1);
}

void PlayerInventoryInput::HotbarPreviousItem() {
    const int current = GetCurrentSlotIndex();
    ChangeAndEquipIfPossible(current, current - 1);
}

void PlayerInventoryInput::OpenInventory() {
    OpenTogglePanel(kMainMenuPanel, true);
}

void PlayerInventoryInput::OpenTogglePanel(const std::string& panelName, bool toggle) {
    InvInventoryInput::OpenTogglePanel(panelName, toggle);
}

void PlayerInventoryInput::CloseAllPanels() {
    // Toggling "Main Menu" again here would reopen the inventory that is being closed.
    InvInventoryInput::CloseAllPanels();
}

// Without an InputCategories the mode counts as Default, so HandleOnAddItem still moves the
// selection.
GameMode PlayerInventoryInput::CurrentMode() const {
    const InputCategories* categories = inputCategories.get();
    return categories ? categories->CurrentGameMode() : GameMode::Default;
}

void PlayerInventoryInput::ShowOrHideItemHotbar(GameMode mode) {
    // The hints follow a narrower rule than the bar: in Fishing, for example, the bar stays
    // visible while the hints disappear.
    if (engine::GameObject* hints = hotbarJoystickHelperParentGameobject.get())
        hints->SetActive(mode == GameMode::Default);
    const bool shown = mode == GameMode::Default || mode == GameMode::Fishing || mode == GameMode::MainMenu ||
                       mode == GameMode::MenuAnimalData || mode == GameMode::MenuPiano;
    if (engine::GameObject* bar = hotbarGameobject.get()) bar->SetActive(shown);
}

void PlayerInventoryInput::HotbarHasBeenRedrawn() {
    const engine::InvHotbar* hotbar = playerItemHotbar.get();
    // A negative selection is ignored, which keeps the last real slot for GetCurrentSlotIndex to
    // fall back on.
    if (hotbar && hotbar->SelectedSlot() >= 0) lastSelected = hotbar->SelectedSlot();
}

void PlayerInventoryInput::HandleOnAddItem(const engine::InvItemInfo& itemInfo, engine::InvItemStack* /*stack*/) {
    engine::InvHotbar* hotbar = playerItemHotbar.get();
    if (!hotbar) return;
    int slot = hotbar->GetIndexOf(itemInfo);
    // An item that is not on the hotbar leaves the choice at the last selected slot.
    if (slot < 0) slot = lastSelected;
    // Only selects, without using the item, and outside Default mode an added item leaves the
    // selection alone.
    if (CurrentMode() == GameMode::Default) hotbar->Select(slot);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerInventoryInput)
