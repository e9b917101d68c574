#pragma once

#include "core/utils/Singleton.h"
#include "menus/states/MenuStateMachine.h"
#include "platform/engine/Object.h"

namespace engine {
class InvChestMenu;
class InvDisplayPanel;
class InvPanelManager;
}  // namespace engine

namespace BrindleMark::Menu {

// Where other code finds the menu state machine and the inventory framework's shared menus.
class MenuLocator : public Utils::Singleton<MenuLocator> {
public:
    // "menuStateMachine": the object with the MenuStateMachine (else this object's own);
    // "displayPanelManager", "storageMenu", "craftingMenu", "chestMenu": paths of the shared menus.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    BrindleMark::Menu::MenuStateMachine* MenuStateMachine() const { return menuStateMachine.get(); }

    engine::Ref<BrindleMark::Menu::MenuStateMachine> menuStateMachine;
    engine::Ref<engine::InvPanelManager> displayPanelManager;
    engine::Ref<engine::InvDisplayPanel> storageMenu;
    engine::Ref<engine::InvDisplayPanel> craftingMenu;
    engine::Ref<engine::InvChestMenu> chestMenu;
};

}  // namespace BrindleMark::Menu
