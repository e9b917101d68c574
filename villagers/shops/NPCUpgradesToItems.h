#pragma once

#include "platform/engine/Object.h"
#include "villagers/shops/NPCMenuOpener.h"

namespace engine {
class InvMenuOpener;
}

namespace BrindleMark::NPC {

// A villager's upgrade panel, opened through the framework's menu opener on its own object.
// Content: {"type": "NPCUpgradesToItems"} beside an InvMenuOpener whose "menu" is the upgrade panel.
class NPCUpgradesToItems : public NPCMenuOpener {
public:
    engine::Ref<engine::InvMenuOpener> panelMenuOpener;

    bool Initialized() const { return initialized; }
    void Initialize();
    void Open();
    void OpenUpgrades() { Open(); }

private:
    // Never set: the opener is taken again at every opening.
    bool initialized = false;
};

}  // namespace BrindleMark::NPC
