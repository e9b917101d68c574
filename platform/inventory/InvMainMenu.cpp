#include "platform/inventory/InvMainMenu.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/IUINavigationUpdater.h"

namespace engine {

void InvMainMenu::OpenTab(InvDisplayPanel& subPanel, ui::Selectable* tabButton) {
    InvDisplayPanel* shown = currentTab_.get();
    if (shown && shown != &subPanel) shown->Close();
    currentTab_ = &subPanel;
    subPanel.Open();
    if (auto* navigation = gameObject().GetComponent<BrindleMark::Navigation::IUINavigationUpdater>())
        navigation->UpdateUINavigation(tabButton);
}

HOLLOWMERE_REGISTER_COMPONENT(InvMainMenu)

}  // namespace engine
