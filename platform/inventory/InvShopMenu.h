#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvMenuOpener.h"

namespace engine {

namespace ui {
class ScrollRect;
class Scrollbar;
}  // namespace ui

class InvConfirmCancelPanel;
class InvInventory;
class InvInventoryGrid;
class InvShop;
class InvItemViewSlotContainer;

// The shop screen: a buy tab and a sell tab, the inventory list's scroll bar and the picker of
// a trade. The list is a grid inside a scroll view: the buy tab lists the shop's goods, the sell
// tab the client's bag; it grows a row per "columns" stacks (never fewer than the grid's authored
// rows), its content is that many rows of "rowHeight" tall, and every tab opens at its top.
// Fields (beside the panel's): "m_QuantityPickerPanel", "scrollbar", "buyTab", "sellTab",
// "itemsGrid", "scrollView" (paths), "rowHeight" (default 64).
class InvShopMenu : public InvDisplayPanel {
public:
    // Real seconds the stick waits between two scroll steps.
    static constexpr float UI_WaitScrollbarTimeout = 0.05f;

    // Takes the shop to trade with (and the client who sells) and rebuilds the gamepad links.
    void Init(InvShop* shop, InvInventory* client = nullptr);
    InvShop* Shop() const { return shop_.get(); }
    InvInventory* Client() const { return client_.get(); }
    // The inventory the list shows now: the shop's on the buy tab, the client's on the sell tab.
    InvInventory* ListedInventory() const;

    virtual void ConfirmBuySellSelectedItem();
    virtual void CancelBuySellSelectedItem();
    // The sell tab from the buy tab; the buy tab from the sell tab; else nothing.
    virtual void NextTab();
    virtual void PreviousTab();
    void OpenBuyTab() { ShowTab(true); }
    void OpenSellTab() { ShowTab(false); }
    bool IsBuying() const { return m_IsBuying; }
    // One step of the scroll bar for a stick value beyond the dead zone, then a real-time wait.
    virtual void ScrollInventory(float scroll);
    virtual void QuantityPickerChange(float value);

    // Raised with true when the buy tab shows, false for the sell tab.
    InvCallbackList<bool> OnTabChanged;

    Ref<InvConfirmCancelPanel> m_QuantityPickerPanel;
    Ref<ui::Scrollbar> scrollbar;
    Ref<GameObject> buyTab;
    Ref<GameObject> sellTab;
    Ref<InvInventoryGrid> itemsGrid;
    Ref<ui::ScrollRect> scrollView;
    float rowHeight = 64;
    bool m_IsBuying = true;
    bool canScrollScrollbarInventory = true;
    float waitScrollbarTimeout = UI_WaitScrollbarTimeout;

    void Configure(const ConfigNode& fields) override;
    void OnDestroy() override;

    // A listed stack clicked: the picker asks how many (1 to the stack's amount), and a confirm
    // buys them from the shop or sells them from the client's bag, paid through the client's
    // currency owner (on the client inventory's object).
    void TradeListedSlot(int32_t index);

private:
    void ShowTab(bool buying);
    void ListenToSlotClicks();
    void FillList();
    Routine UnblockScrollbarLater();

    Ref<InvShop> shop_;
    Ref<InvInventory> client_;
    int32_t authoredRows_ = -1;
    Ref<InvItemViewSlotContainer> clickedContainer_;
    int clickHandle_ = 0;
};

// The opener of a villager's shop: the trade's modifiers are set on the shop (on this object)
// before the shop menu opens for the client.
class InvShopMenuOpener : public InvMenuOpener {
public:
    using InvMenuOpener::Open;
    bool Open(float buyModifier, float sellModifier);
};

}  // namespace engine
