#include "platform/inventory/UpgradeMenu.h"

#include <cmath>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/ui/EventSystem.h"

namespace engine {

void UpgradeMenu::Configure(const ConfigNode& fields) {
    InvDisplayPanel::Configure(fields);
    fields.Reference("scrollbarI", scrollbarI);
    fields.Reference("scrollbarR", scrollbarR);
}

void UpgradeMenu::Awake() {
    InvDisplayPanel::Awake();
    OnOpen.Add([this] { UpdateNavigation(); });
}

void UpgradeMenu::UpdateNavigation() {
    if (auto* navigation = gameObject().GetComponent<BrindleMark::Navigation::IUINavigationUpdater>())
        navigation->UpdateUINavigation(nullptr);
}

void UpgradeMenu::ScrollInventoryOrRunes(float scroll) {
    const GameObject* selected = ui::EventSystem::current().currentSelectedGameObject();
    bool inventorySide = false;
    for (const auto& selectable : inventorySelectables)
        if (selected && selectable && &selectable->gameObject() == selected) inventorySide = true;
    bool& canScroll = inventorySide ? canScrollScrollbarInventory : canScrollScrollbarRunes;
    ui::Scrollbar* bar = (inventorySide ? scrollbarI : scrollbarR).get();
    if (std::fabs(scroll) <= 0.05f || !canScroll || !bar) return;
    bar->Step(scroll >= 0 ? 1 : -1);
    canScroll = false;
    StartRoutine(UnblockLater(inventorySide));
}

Routine UpgradeMenu::UnblockLater(bool inventorySide) {
    co_await WaitForSecondsRealtime(UI_WaitScrollbarTimeout);
    (inventorySide ? canScrollScrollbarInventory : canScrollScrollbarRunes) = true;
}

HOLLOWMERE_REGISTER_COMPONENT(UpgradeMenu)

}  // namespace engine
