/*
 * Drives the shop screen, from filling the item list to carrying out the trade a click asks for.
 * Init stores the shop and client, hooks the slot clicks and shows the buy tab; each tab change
 * refills the grid from the inventory that tab lists. A click builds a trade that either runs at
 * once or waits in the picker panel for a confirm, and the list is refilled afterwards. Shop,
 * client and widgets are held as references and checked again at each use.
 */
#include "platform/inventory/InvShopMenu.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItemViewSlotContainer.h"
#include "platform/inventory/InvQuantityPicker.h"
#include "platform/inventory/InvShop.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace engine {

void InvShopMenu::Configure(const ConfigNode& fields) {
    InvDisplayPanel::Configure(fields);
    fields.Reference("m_QuantityPickerPanel", m_QuantityPickerPanel);
    fields.Reference("scrollbar", scrollbar);
    fields.Reference("buyTab", buyTab);
    fields.Reference("sellTab", sellTab);
    fields.Reference("itemsGrid", itemsGrid);
    fields.Reference("scrollView", scrollView);
    rowHeight = fields.Float("rowHeight", rowHeight);
    if (rowHeight <= 0) {
        Log::Error("InvShopMenu on '" + gameObject().name() + "': rowHeight must be positive; 64 is used");
        rowHeight = 64;
    }
}

// May run again for a later opening, replacing shop and client. Without a client the sell tab is
// empty and clicks on either tab do nothing.
void InvShopMenu::Init(InvShop* shop, InvInventory* client) {
    shop_ = shop;
    client_ = client;
    ListenToSlotClicks();
    ShowTab(true);
    if (auto* navigation = gameObject().GetComponent<BrindleMark::Navigation::IUINavigationUpdater>())
        navigation->UpdateUINavigation(nullptr);
}

// The first container found is kept, so repeated Init calls don't add a second handler and trade
// twice per click.
void InvShopMenu::ListenToSlotClicks() {
    if (clickedContainer_) return;
    InvInventoryGrid* grid = itemsGrid.get();
    InvItemViewSlotContainer* container = grid ? grid->GetComponent<InvItemViewSlotContainer>() : nullptr;
    if (!container) return;
    clickedContainer_ = container;
    clickHandle_ = container->OnItemViewSlotClicked.Add(
        [this](const InvItemViewSlotEventData& slot) { TradeListedSlot(slot.index); });
}

// The click handler captures this, so it must be removed before the menu goes away.
void InvShopMenu::OnDestroy() {
    if (InvItemViewSlotContainer* container = clickedContainer_.get())
        container->OnItemViewSlotClicked.Remove(clickHandle_);
    clickedContainer_ = nullptr;
}

void InvShopMenu::TradeListedSlot(int32_t index) {
    InvInventoryGrid* grid = itemsGrid.get();
    InvShop* shop = shop_.get();
    InvInventory* client = client_.get();
    if (!grid || !shop || !client) return;
    const InvItemInfo listed = grid->ItemInfoAt(index);
    if (listed.IsNone() || listed.Amount() <= 0) return;
    InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get();
    InvQuantityPicker* picker = panel ? panel->QuantityPicker() : nullptr;
    // Captured by value with the listed item, so switching tabs while the picker is open can't
    // turn a purchase into a sale.
    const bool buying = m_IsBuying;
    auto trade = [this, listed, buying] {
        InvShop* tradingShop = shop_.get();
        InvInventory* tradingClient = client_.get();
        InvCurrencyOwner* wallet =
            tradingClient ? tradingClient->gameObject().GetComponent<InvCurrencyOwner>() : nullptr;
        if (!tradingShop || !wallet) {
            Log::Error("InvShopMenu: no shop or no money to trade with");
            return;
        }
        InvConfirmCancelPanel* answered = m_QuantityPickerPanel.get();
        // Read when the trade runs, since the player sets the quantity after the click. Without a
        // picker the amount is 1.
        const int32_t amount = answered && answered->QuantityPicker() ? answered->QuantityPicker()->Quantity() : 1;
        const InvItemInfo wanted(listed.Item(), amount);
        if (buying)
            tradingShop->BuyItem(*tradingClient, *wallet, wanted);
        else
            tradingShop->SellItem(*tradingClient, *wallet, wanted);
        FillList();
    };
    if (!panel || !picker) {
        trade();
        return;
    }
    // A stack of 12 offers 1 to 12, starting at 1.
    picker->SetRange(1, listed.Amount());
    picker->SetQuantity(1);
    panel->Open(trade);
}

void InvShopMenu::ConfirmBuySellSelectedItem() {
    InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get();
    if (panel && panel->IsOpen()) panel->Confirm();
}

void InvShopMenu::CancelBuySellSelectedItem() {
    InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get();
    if (panel && panel->IsOpen()) panel->Cancel();
}

void InvShopMenu::NextTab() {
    if (m_IsBuying) ShowTab(false);
}

void InvShopMenu::PreviousTab() {
    if (!m_IsBuying) ShowTab(true);
}

// The flag is set before FillList because ListedInventory reads it, and listeners are told last,
// when the new list is in place.
void InvShopMenu::ShowTab(bool buying) {
    m_IsBuying = buying;
    if (GameObject* tab = buyTab.get()) tab->SetActive(buying);
    if (GameObject* tab = sellTab.get()) tab->SetActive(!buying);
    FillList();
    OnTabChanged.Invoke(buying);
}

InvInventory* InvShopMenu::ListedInventory() const {
    if (m_IsBuying) return shop_ ? shop_->ShopInventory() : nullptr;
    return client_.get();
}

void InvShopMenu::FillList() {
    InvInventoryGrid* grid = itemsGrid.get();
    if (!grid) return;
    // Remembered once, before SetGridSize changes the grid; reading it on each fill would let a
    // long list raise the minimum for later ones.
    if (authoredRows_ < 0) authoredRows_ = grid->Rows();
    InvInventory* listed = ListedInventory();
    const InvItemCollection* collection = listed ? listed->MainItemCollection() : nullptr;
    const int32_t stacks = collection ? static_cast<int32_t>(collection->Stacks().size()) : 0;
    const int32_t columns = std::max(grid->Columns(), 1);
    // Rounds up to whole rows: with 5 columns and 4 authored rows, 23 stacks need (23 + 4) / 5 = 5
    // rows, 320 tall at a row height of 64, while 12 stacks need 3 and get 4.
    const int32_t rows = std::max(authoredRows_, (stacks + columns - 1) / columns);
    grid->SetInventory(listed);
    grid->SetGridSize(columns, rows);
    if (ui::ScrollRect* view = scrollView.get()) {
        if (ui::RectTransform* content = view->content()) content->SetHeight(static_cast<float>(rows) * rowHeight);
        view->SetVerticalNormalizedPosition(1);
    }
}

// A held stick may call this repeatedly; the flag drops those calls until the routine sets it
// again, so the bar moves one step per wait.
void InvShopMenu::ScrollInventory(float scroll) {
    ui::Scrollbar* bar = scrollbar.get();
    if (std::fabs(scroll) <= InvConfirmCancelPanel::kStickDeadZone || !canScrollScrollbarInventory || !bar) return;
    bar->Step(scroll >= 0 ? 1 : -1);
    canScrollScrollbarInventory = false;
    StartRoutine(UnblockScrollbarLater());
}

Routine InvShopMenu::UnblockScrollbarLater() {
    co_await WaitForSecondsRealtime(waitScrollbarTimeout);
    canScrollScrollbarInventory = true;
}

void InvShopMenu::QuantityPickerChange(float value) {
    if (InvConfirmCancelPanel* panel = m_QuantityPickerPanel.get()) panel->QuantityPickerChange(value);
}

// Modifiers are set before Init. A menu of another type skips Init but is still opened, and
// without a shop nothing opens.
bool InvShopMenuOpener::Open(float buyModifier, float sellModifier) {
    InvShop* shop = GetComponent<InvShop>();
    if (!shop) {
        Log::Error("InvShopMenuOpener on '" + gameObject().name() + "' has no shop to open");
        return false;
    }
    shop->SetModifiers(buyModifier, sellModifier);
    if (auto* menu = dynamic_cast<InvShopMenu*>(menu_.get())) menu->Init(shop, ClientInventory());
    return InvMenuOpener::Open();
}

HOLLOWMERE_REGISTER_COMPONENT(InvShopMenu)
HOLLOWMERE_REGISTER_COMPONENT(InvShopMenuOpener)

}  // namespace engine
