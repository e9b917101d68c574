#include "menus/states/MenuLocator.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvLockedChest.h"
#include "platform/inventory/InvPanelManager.h"

namespace BrindleMark::Menu {

void MenuLocator::Configure(const engine::ConfigNode& fields) {
    fields.Reference("menuStateMachine", menuStateMachine);
    fields.Reference("displayPanelManager", displayPanelManager);
    fields.Reference("storageMenu", storageMenu);
    fields.Reference("craftingMenu", craftingMenu);
    fields.Reference("chestMenu", chestMenu);
}

void MenuLocator::Awake() {
    Singleton::Awake();
    if (!menuStateMachine) menuStateMachine = GetComponent<BrindleMark::Menu::MenuStateMachine>();
}

HOLLOWMERE_REGISTER_COMPONENT(MenuLocator)

}  // namespace BrindleMark::Menu
