#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvMainMenu;
}

namespace BrindleMark::UI {

// Turns the game's tab requests ("Inventory Next Tab", "Inventory Previous Tab" in the main
// menu) into page changes of the tabbed main menu on this object, while it is enabled.
class MainMenuInput : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // Finds the main menu on this object.
    void Initialize();

    bool Initialized() const { return initialized; }

    engine::Ref<engine::InvMainMenu> mainMenu;

private:
    void NextTab();
    void PreviousTab();

    bool initialized = false;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::UI
