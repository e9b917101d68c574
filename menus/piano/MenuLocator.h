#pragma once

#include "core/utils/Singleton.h"
#include "menus/piano/MenuStateMachine.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Menus {

// Where other code finds the menu state machine. So far only the machine; the inventory
// framework's shared menus join it when they exist.
class MenuLocator : public Utils::Singleton<MenuLocator> {
public:
    // "menuStateMachine": the object with the MenuStateMachine (else this object's own).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    Menus::MenuStateMachine* MenuStateMachine() const { return menuStateMachine.get(); }

    engine::Ref<Menus::MenuStateMachine> menuStateMachine;
};

}  // namespace BrindleMark::Menus
