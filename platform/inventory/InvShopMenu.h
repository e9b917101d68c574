#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvMenuOpener.h"

namespace engine {

namespace ui {
class Scrollbar;
}

class InvConfirmCancelPanel;
class InvShop;

// The shop screen: a buy tab and a sell tab, the inventory list's scroll bar and the picker of
// a trade. Fields (beside the panel's): "m_QuantityPickerPanel", "scrollbar", "buyTab",
// "sellTab" (paths).
class InvShopMenu : public InvDisplayPanel {
public:
    // Real seconds the stick waits between two scroll steps.
    static constexpr float UI_WaitScrollbarTimeout = 0.05f;

    // Takes the shop to trade with and rebuilds the gamepad links.
    void Init(InvShop* shop);
    InvShop* Shop() const { return shop_.get(); }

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
    bool m_IsBuying = true;
    bool canScrollScrollbarInventory = true;
    float waitScrollbarTimeout = UI_WaitScrollbarTimeout;

    void Configure(const ConfigNode& fields) override;

private:
    void ShowTab(bool buying);
    Routine UnblockScrollbarLater();

    Ref<InvShop> shop_;
};

// The opener of a villager's shop: the trade's modifiers are set on the shop (on this object)
// before the shop menu opens for the client.
class InvShopMenuOpener : public InvMenuOpener {
public:
    using InvMenuOpener::Open;
    bool Open(float buyModifier, float sellModifier);
};

}  // namespace engine
