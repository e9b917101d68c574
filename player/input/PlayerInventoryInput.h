#pragma once

#include <string>

#include "platform/engine/Component.h"

// The player's inventory-panel input: opens, toggles and closes the framework's panels through
// the panel input events on the player's object.
class PlayerInventoryInput : public engine::Component {
public:
    static constexpr const char* kMainMenuPanel = "Main Menu";

    // Toggles the framework's "Main Menu" panel.
    void OpenInventory();
    // A toggle or an open request for the named panel, raised on this object.
    void OpenTogglePanel(const std::string& panelName, bool toggle);
    // Closes every open menu panel of this object.
    void CloseAllPanels();
};
