#include "platform/inventory/InvShopMenu.h"

#include <cmath>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvShop.h"
#include "platform/ui/Scrollbar.h"

namespace engine {

void InvShopMenu::Configure(const ConfigNode& fields) {
    InvDisplayPanel::Configure(fields);
    fields.Reference("m_QuantityPickerPanel", m_QuantityPickerPanel);
    fields.Reference("scrollbar", scrollbar);
    fields.Reference("buyTab", buyTab);
    fields.Reference("sellTab", sellTab);
}

void InvShopMenu::Init(InvShop* shop) {
    shop_ = shop;
    ShowTab(true);
    if (auto* navigation = gameObject().GetComponent<BrindleMark::Navigation::IUINavigationUpdater>())
        navigation->UpdateUINavigation(nullptr);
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

void InvShopMenu::ShowTab(bool buying) {
    m_IsBuying = buying;
    if (GameObject* tab = buyTab.get()) tab->SetActive(buying);
    if (GameObject* tab = sellTab.get()) tab->SetActive(!buying);
    OnTabChanged.Invoke(buying);
}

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

bool InvShopMenuOpener::Open(float buyModifier, float sellModifier) {
    InvShop* shop = GetComponent<InvShop>();
    if (!shop) {
        Log::Error("InvShopMenuOpener on '" + gameObject().name() + "' has no shop to open");
        return false;
    }
    shop->SetModifiers(buyModifier, sellModifier);
    if (auto* menu = dynamic_cast<InvShopMenu*>(menu_.get())) menu->Init(shop);
    return InvMenuOpener::Open();
}

HOLLOWMERE_REGISTER_COMPONENT(InvShopMenu)
HOLLOWMERE_REGISTER_COMPONENT(InvShopMenuOpener)

}  // namespace engine
